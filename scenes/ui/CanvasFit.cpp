/*
 * Sets up the canvas scaler on enable and again whenever the screen's version number changes, so
 * unchanged frames cost one comparison.
 */
#include "scenes/ui/CanvasFit.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/ui/layout/Screen.h"

namespace delve::scenes {

// Cross-multiplying compares the aspect ratios without a division: 1080 x 1920 gives 1166400
// against 3686400, so the width is matched. An exact 16:9 screen counts as wide.
float CanvasFit::MatchFor(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0f;
    // Wider than the design: the height is the tighter side.
    return static_cast<float>(width) * kHudDesignHeight >=
                   static_cast<float>(height) * kHudDesignWidth
               ? 1.0f
               : 0.0f;
}

void CanvasFit::OnEnable() {
    Apply();
}

void CanvasFit::Update() {
    if (m_screenVersion != ui::Screen::version()) Apply();
}

void CanvasFit::Apply() {
    // Stored before the scaler check, so a missing scaler is not looked up again every frame.
    m_screenVersion = ui::Screen::version();
    ui::CanvasScaler* scaler = GetComponent<ui::CanvasScaler>();
    if (scaler == nullptr) return;
    scaler->uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {kHudDesignWidth, kHudDesignHeight};
    scaler->matchWidthOrHeight = MatchFor(ui::Screen::width(), ui::Screen::height());
    scaler->Refresh();
}

}  // namespace delve::scenes
