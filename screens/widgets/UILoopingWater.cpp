/*
 * Each frame converts the strip's screen height to reference units, wraps the strip by three loops
 * when it is out of range, and then places the parallax layer.
 */
#include "screens/widgets/UILoopingWater.h"

#include "core/registries/BindingManager.h"
#include "platform/engine/camera/Camera.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve {

bool UILoopingWater::ScreenHeight(float& y) const {
    const BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr || !registry->UICamera || !registry->UI) return false;
    const auto* scaler = registry->UI->GetComponent<ui::CanvasScaler>();
    const float reference = scaler != nullptr ? scaler->referenceResolution.y : 1920.0f;
    const engine::Vector3 screen = registry->UICamera->WorldToScreenPoint(transform().position());
    // With a reference of 1920 on a screen 2400 pixels high, pixel 1200 becomes 960.
    y = screen.y * reference / static_cast<float>(ui::Screen::height());
    return true;
}

void UILoopingWater::Update() {
    auto* rt = GetComponent<ui::RectTransform>();
    float y = 0.0f;
    if (rt == nullptr || !ScreenHeight(y)) return;
    const auto loop = static_cast<float>(m_loopSize);
    engine::Vector2 at = rt->anchoredPosition();
    if (y < -loop) {
        // With a loop of 500, a strip at -510 lands at 990, inside the -500 to 1000 band, so it
        // does not jump straight back.
        at.y += 3.0f * loop;
        rt->SetAnchoredPosition(at);
    } else if (y > 2.0f * loop) {
        at.y -= 3.0f * loop;
        rt->SetAnchoredPosition(at);
    }
    // Read again, since a jump makes the first height stale.
    if (m_parallax && ScreenHeight(y)) m_parallax->SetAnchoredPosition({0.0f, y});
}

}  // namespace delve
