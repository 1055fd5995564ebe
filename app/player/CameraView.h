#pragma once
// What a camera shows where, taken once for many points: the camera's pose, view extents and the
// screen size are read when the view is made, so that each point costs only its own arithmetic.
// A point comes out exactly where Camera::WorldToScreenPoint puts it (the same operations in the
// same order), so a caller can swap one for the other without a single touch landing elsewhere.
// The view holds while the camera neither moves nor changes its projection and the screen keeps
// its size: make one per look at the scene.

#include <optional>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace delve::engine {
class Camera;
}

namespace delve::app::player {

class CameraView {
public:
    explicit CameraView(const engine::Camera& camera);

    // Where the camera shows a world point, when the point lies in front of it and on the screen
    // (0 <= x < width, 0 <= y < height in pixels); nothing otherwise.
    [[nodiscard]] std::optional<engine::Vector2> OnScreen(const engine::Vector3& world) const;
    // Whether the two views put every point in the same place (all they hold is the same to the
    // bit).
    [[nodiscard]] bool SameAs(const CameraView& other) const;

private:
    engine::Quaternion m_toView;
    engine::Vector3 m_position;
    // Half the view's width and height at distance 1 (perspective) or in world units.
    engine::Vector2 m_half;
    bool m_orthographic = false;
    float m_width = 0.0f;
    float m_height = 0.0f;
};

}  // namespace delve::app::player
