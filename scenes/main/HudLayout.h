#pragma once
// What keeps the heads-up display of "Main" and the corridor readable on any screen: the canvas
// fits a 1920 x 1080 design inside the screen, the camera widens its view on narrow screens so
// the corridor keeps its width, and the chunk's health bar fills with the health left.

#include <cstdint>

#include "core/numbers/BigDouble.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/layout/CachedLookup.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/FreshOnCopy.h"

namespace delve::engine {
class Camera;
}

namespace delve::scenes {

// The design size of the heads-up display, in canvas units.
inline constexpr float kHudDesignWidth = 1920.0f;
inline constexpr float kHudDesignHeight = 1080.0f;

// Scales the canvas on its object so the whole design fits the screen: by the height on screens
// wider than the design, by the width on narrower ones (a portrait phone sees the design's full
// width, with more room above and below).
class CanvasFit final : public engine::Behaviour {
public:
    CanvasFit() = default;
    CanvasFit(const CanvasFit&) = default;

    // The scaler's blend for a screen of this size: 1 (match the height) or 0 (the width).
    [[nodiscard]] static float MatchFor(int width, int height);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    std::uint64_t m_screenVersion = ~std::uint64_t{0};
};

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
