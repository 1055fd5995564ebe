/*
 * Projects world points to pixels from a snapshot of one camera. The constructor reduces the
 * camera to an inverse rotation, a position, half extents and the screen size; OnScreen then needs
 * nothing else. SameAs compares two snapshots, so a caller can tell whether results from one still
 * hold for the other.
 */
#include "app/player/CameraView.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Transform.h"

namespace delve::app::player {
namespace {

// As the camera turns its field of view into half extents.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Stricter than == for zeros (0.0 and -0.0 differ), yet a not-a-number equals itself when its bits
// match.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

CameraView::CameraView(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    m_toView = engine::Quaternion::Inverse(t.rotation());
    m_position = t.position();
    m_orthographic = camera.orthographic;
    const float aspect = camera.aspect();
    if (m_orthographic) {
        m_half = {camera.orthographicSize * aspect, camera.orthographicSize};
    } else {
        // Half extents at distance 1: a 60 degree field of view gives tan(30°), about 0.577, and
        // an aspect of 1.5 makes the half width about 0.866.
        const float tanY = std::tan(camera.fieldOfView * kDegToRad * 0.5f);
        m_half = {tanY * aspect, tanY};
    }
    const engine::PixelSize size = engine::Camera::screenSize();
    m_width = static_cast<float>(size.width);
    m_height = static_cast<float>(size.height);
}

bool CameraView::SameAs(const CameraView& o) const {
    return SameBits(m_toView.x, o.m_toView.x) && SameBits(m_toView.y, o.m_toView.y) &&
           SameBits(m_toView.z, o.m_toView.z) && SameBits(m_toView.w, o.m_toView.w) &&
           SameBits(m_position.x, o.m_position.x) && SameBits(m_position.y, o.m_position.y) &&
           SameBits(m_position.z, o.m_position.z) && SameBits(m_half.x, o.m_half.x) &&
           SameBits(m_half.y, o.m_half.y) && m_orthographic == o.m_orthographic &&
           SameBits(m_width, o.m_width) && SameBits(m_height, o.m_height);
}

std::optional<engine::Vector2> CameraView::OnScreen(const engine::Vector3& world) const {
    const engine::Vector3 view = m_toView * (world - m_position);
    // Behind the camera or in its own plane (which the camera maps to depth 0): not shown.
    if (!(view.z > 0.0f)) return std::nullopt;
    float x = 0.0f;
    float y = 0.0f;
    // Both branches map the view to 0..1, but only perspective widens the extents with depth. With
    // an orthographic half width of 10, view.x = 5 gives (0.5 + 1) * 0.5 = 0.75, which is pixel
    // 1440 on a 1920 wide screen.
    if (m_orthographic) {
        x = (view.x / m_half.x + 1.0f) * 0.5f;
        y = (view.y / m_half.y + 1.0f) * 0.5f;
    } else {
        x = (view.x / (view.z * m_half.x) + 1.0f) * 0.5f;
        y = (view.y / (view.z * m_half.y) + 1.0f) * 0.5f;
    }
    x = x * m_width;
    y = y * m_height;
    // Written as negations so that a not-a-number coordinate is rejected too.
    if (!(x >= 0.0f) || !(y >= 0.0f) || !(x < m_width) || !(y < m_height)) return std::nullopt;
    return engine::Vector2{x, y};
}

}  // namespace delve::app::player
