#pragma once
// A camera on a GameObject: it looks along its object's forward axis (+z) from the object's
// position, with a perspective (vertical field of view) or orthographic projection onto the
// screen. It converts between world points, viewport points (x and y from 0 to 1, lower-left at
// (0, 0); z the distance in front of the camera along its forward axis) and screen points (pixels,
// lower-left at (0, 0); z the same distance), and makes rays through screen points.
//
// The main camera is the first enabled camera (active and enabled, in the order they became so)
// whose object is tagged "MainCamera". The screen size comes from one source for every camera
// (SetScreenSizeSource); the window or the interface layer installs it, and until then it is a
// portrait phone screen of 1080 x 1920 pixels. The camera's own scale is ignored.

#include <functional>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::engine {

struct PixelSize {
    int width = 0;
    int height = 0;
};

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;

    Camera() = default;
    Camera(const Camera& other) = default;

    // The main camera, or nullptr when no enabled camera carries the tag.
    [[nodiscard]] static Camera* main();
    // The enabled cameras, in the order they became enabled.
    [[nodiscard]] static std::vector<Camera*> allCameras();

    // Where every camera reads the screen size from; an empty function restores the default.
    // Sizes below 1 pixel count as 1.
    static void SetScreenSizeSource(std::function<PixelSize()> source);
    [[nodiscard]] static PixelSize screenSize();

    // Projection. Angles in degrees, distances in world units.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the height of the view in world units, for orthographic cameras.
    float orthographicSize = 5.0f;
    // Drawing order (lower first), the layers drawn and the clear colour, for the renderer.
    float depth = 0.0f;
    int cullingMask = ~0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    [[nodiscard]] int pixelWidth() const { return screenSize().width; }
    [[nodiscard]] int pixelHeight() const { return screenSize().height; }
    // Width over height of the screen, unless fixed with SetAspect.
    [[nodiscard]] float aspect() const;
    // Fixes the aspect ratio (values that are not positive and finite are ignored).
    void SetAspect(float aspect);
    void ResetAspect() { m_aspect = 0.0f; }

    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // A ray from the near plane through the point (perspective: away from the camera's position;
    // orthographic: along the forward axis).
    [[nodiscard]] Ray ViewportPointToRay(const Vector2& viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& screen) const;
    [[nodiscard]] Ray ScreenPointToRay(const Vector3& screen) const {
        return ScreenPointToRay(Vector2(screen.x, screen.y));
    }

    // For the renderer: world to a right-handed view space looking down -z, and view space to
    // clip space (see Matrix4x4::Perspective). clip = projectionMatrix() * worldToCameraMatrix().
    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    [[nodiscard]] Matrix4x4 projectionMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at distance 1 (perspective) or in world units
    // (orthographic).
    [[nodiscard]] Vector2 HalfExtents() const;

    float m_aspect = 0.0f;
};

}  // namespace delve::engine
