#pragma once
// What keeps a scene's interface readable on any screen: the canvas fits a 1920 x 1080 design
// inside the screen.

#include <cstdint>

#include "platform/engine/scene/Behaviour.h"
#include "platform/ui/layout/CanvasScaler.h"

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

}  // namespace delve::scenes
