#pragma once
// A half-line from an origin along a direction (kept at length 1), as cameras make them for
// screen points and physics casts them.

#include "platform/engine/math/Vector3.h"

namespace delve::engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    // direction is normalised; a zero direction stays zero and such a ray hits nothing.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    // The point distance units along the ray.
    [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace delve::engine
