#pragma once
// What keeps the corridor of "Main" readable on any screen: the camera widens its view on narrow
// screens so the corridor keeps its width, and the chunk's health bar fills with the health left.
// (The canvas fits its design into the screen through CanvasFit.)

#include <cstdint>

#include "core/numbers/BigDouble.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/CachedLookup.h"
#include "platform/ui/layout/FreshOnCopy.h"

namespace delve::engine {
class Camera;
}

namespace delve::scenes {

// Sets the camera's vertical field of view so that its horizontal view never falls below that of
// a square screen at kFieldOfView: on a landscape screen the view is kFieldOfView high, on a
// portrait one it opens upwards and downwards instead of cutting the corridor's sides.
class CameraFraming final : public engine::Behaviour {
public:
    static constexpr float kFieldOfView = 50.0f;

    CameraFraming() = default;
    CameraFraming(const CameraFraming&) = default;

    // The vertical field of view in degrees for a screen of this aspect (width / height).
    [[nodiscard]] static float FieldOfViewFor(float aspect);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();
    float m_aspect = 0.0f;
    ui::CachedLookup<engine::Camera> m_camera;
};

// Fills the image on its object horizontally with the share of the current chunk's health left.
class ChunkHealthFill final : public engine::Behaviour {
public:
    ChunkHealthFill() = default;
    ChunkHealthFill(const ChunkHealthFill&) = default;

    // The share of `max` that `current` is, within [0, 1]; 0 for a max that is not positive.
    [[nodiscard]] static float Share(double current, double max);

protected:
    void Update() override;

private:
    ui::CachedLookup<ui::Image> m_image;
    // The health and the maximum the share was last worked out for; a copy works it out again.
    struct Kept {
        bool known = false;
        BigDouble current;
        BigDouble max;
        float share = 0.0f;
    };
    ui::FreshOnCopy<Kept> m_kept;
};

}  // namespace delve::scenes
