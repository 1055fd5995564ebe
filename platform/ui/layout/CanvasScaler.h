#pragma once
// Sets the scale factor of the canvas on its object: constant (a factor given by hand) or from
// the screen's size against a reference resolution, matching the width, the height or a blend of
// the two (0 = width, 1 = height), as screens designed for one phone size need.

#include <cstdint>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::ui {

class CanvasScaler : public engine::Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    CanvasScaler() = default;
    CanvasScaler(const CanvasScaler& other);

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float constantScaleFactor = 1.0f;
    engine::Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;

    // The factor for the current screen.
    [[nodiscard]] float ComputeScaleFactor() const;
    // Applies the factor to the canvas now.
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::uint64_t m_screenVersion = ~std::uint64_t{0};
};

}  // namespace delve::ui
