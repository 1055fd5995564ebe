#pragma once
// Where a ray met a collider.

#include "platform/engine/math/Vector3.h"

namespace delve::engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    // The outward normal of the surface at point.
    Vector3 normal;
    // From the ray's origin to point.
    float distance = 0.0f;
    // Valid for the frame of the query.
    Collider* collider = nullptr;
    // The body the collider belongs to, or nullptr.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace delve::engine
