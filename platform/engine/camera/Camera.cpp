/*
 * Converts points between world, viewport and screen space, builds picking rays and supplies the
 * renderer's matrices. Enabled cameras register in one shared list, which main() and allCameras()
 * read, while the screen size comes from one shared callback. World to screen goes through view
 * space, then the viewport, then pixels, and the reverse path undoes those steps. HalfExtents() is
 * the common ground of both directions, so a change to the projection there reaches points, rays
 * and the orthographic matrix together.
 */
#include "platform/engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The list holds plain pointers and owns no camera; OnEnable and OnDisable are what keep it
// current. As a function-local static it is built on first use, whichever source file asks first.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::function<PixelSize()>& SizeSource() {
    static std::function<PixelSize()> source;
    return source;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->gameObject().CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

// Returns a copy, so a caller may enable or disable cameras while looping over the result.
std::vector<Camera*> Camera::allCameras() {
    return Enabled();
}

void Camera::SetScreenSizeSource(std::function<PixelSize()> source) {
    SizeSource() = std::move(source);
}

PixelSize Camera::screenSize() {
    PixelSize size{kDefaultScreenWidth, kDefaultScreenHeight};
    if (const auto& source = SizeSource()) size = source();
    // A source may report 0, for instance for a window with no area; raising it to 1 keeps
    // aspect() and ScreenToViewportPoint from dividing by zero.
    size.width = std::max(size.width, 1);
    size.height = std::max(size.height, 1);
    return size;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

float Camera::aspect() const {
    // Zero in m_aspect means "follow the screen": 1080 x 1920 then gives 0.5625.
    if (m_aspect > 0.0f) return m_aspect;
    const PixelSize size = screenSize();
    return static_cast<float>(size.width) / static_cast<float>(size.height);
}

void Camera::SetAspect(float aspect) {
    if (std::isfinite(aspect) && aspect > 0.0f) m_aspect = aspect;
}

Vector2 Camera::HalfExtents() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    // With a 60 degree field of view tanY is tan(30°), about 0.577, the half height seen at
    // distance 1.
    const float tanY = std::tan(fieldOfView * kDegToRad * 0.5f);
    return {tanY * aspect(), tanY};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 view = Quaternion::Inverse(t.rotation()) * (world - t.position());
    const Vector2 half = HalfExtents();
    if (orthographic) {
        return {(view.x / half.x + 1.0f) * 0.5f, (view.y / half.y + 1.0f) * 0.5f, view.z};
    }
    // A point in the camera's own plane has no place on the screen; it maps to the centre.
    if (view.z == 0.0f) return {0.5f, 0.5f, 0.0f};
    // Dividing by view.z shrinks distant points towards the centre. Behind the camera view.z is
    // negative, which mirrors x and y, so callers should check the returned z before using them.
    return {(view.x / (view.z * half.x) + 1.0f) * 0.5f, (view.y / (view.z * half.y) + 1.0f) * 0.5f,
            view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtents();
    // Perspective extents hold at distance 1 and grow with depth; orthographic ones are the same
    // at every depth.
    const float scale = orthographic ? 1.0f : viewport.z;
    const Vector3 view{(viewport.x * 2.0f - 1.0f) * half.x * scale,
                       (viewport.y * 2.0f - 1.0f) * half.y * scale, viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const PixelSize size = screenSize();
    return {viewport.x * static_cast<float>(size.width),
            viewport.y * static_cast<float>(size.height), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const PixelSize size = screenSize();
    return {screen.x / static_cast<float>(size.width), screen.y / static_cast<float>(size.height),
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    // The direction is the offset from the camera to the near-plane point, so perspective needs a
    // nonzero nearClipPlane.
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    const Vector3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
    return ViewportPointToRay({v.x, v.y});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The z flip turns forward +z into -z: a point 10 units ahead gets z = -10 here, but +10 from
    // WorldToViewportPoint.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
           Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtents();
        return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

}  // namespace delve::engine
