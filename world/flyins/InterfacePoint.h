#pragma once
// Where a point of the world shows on the interface: its viewport position under the main camera,
// carried to the interface camera's world point at that viewport position and depth. Without an
// interface camera the canvas is screen space, and the point is the main camera's screen point.
// Fly-ins and floating texts start there.

#include "platform/engine/math/Vector3.h"

namespace delve {

class InterfacePoint {
public:
    InterfacePoint() = delete;

    // The point on the interface, at depth z.
    [[nodiscard]] static engine::Vector3 FromWorld(const engine::Vector3& world, float z);
};

}  // namespace delve
