/*
 * Turns the screen's size into a scale factor and hands it to the canvas on the same object, when
 * enabled and again when the screen version changes. Update doesn't watch the settings, so a
 * change to them takes effect through a call to Refresh.
 */
#include "platform/ui/layout/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Screen.h"

namespace delve::ui {

CanvasScaler::CanvasScaler(const CanvasScaler& other)
    : engine::Behaviour(other),
      uiScaleMode(other.uiScaleMode),
      constantScaleFactor(other.constantScaleFactor),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight) {}

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blended in log space, so that halving one side and doubling the other gives 1.
    const float logW = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    // A 1080 by 2400 screen against 1080 by 1920 gives 1 at match 0, 1.25 at match 1 and about
    // 1.118 at 0.5.
    return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::Refresh() {
    m_screenVersion = Screen::version();
    // SetScaleFactor ignores a factor that isn't positive and finite, and the canvas then keeps
    // its old one.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(ComputeScaleFactor());
}

void CanvasScaler::OnEnable() {
    Refresh();
}

void CanvasScaler::Update() {
    if (m_screenVersion != Screen::version()) Refresh();
}

}  // namespace delve::ui
