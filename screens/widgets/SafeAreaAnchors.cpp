/*
 * Keeps the anchors the layout was built with before anything moves them, so a device without a
 * safe area gets exactly those back; without a RectTransform both steps do nothing.
 */
#include "screens/widgets/SafeAreaAnchors.h"

#include "platform/ui/layout/RectTransform.h"

namespace delve {

void SafeAreaAnchors::SetupOnce(bool) {
    if (auto* rt = GetComponent<ui::RectTransform>()) {
        m_builtMin = rt->anchorMin();
        m_builtMax = rt->anchorMax();
    }
}

void SafeAreaAnchors::Setup(bool isEnabled) {
    auto* rt = GetComponent<ui::RectTransform>();
    if (rt == nullptr) return;
    if (isEnabled) {
        rt->SetAnchors(MinInset, MaxInset);
    } else {
        rt->SetAnchors(m_builtMin, m_builtMax);
    }
}

}  // namespace delve
