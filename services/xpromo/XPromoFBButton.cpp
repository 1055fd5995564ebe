/*
 * Ties the button to the rotation through a fixed slot id, so a press needs no row lookup.
 */
#include "services/xpromo/XPromoFBButton.h"

#include "core/registries/UIPopupManager.h"
#include "services/xpromo/XPromoRunner.h"

namespace delve {

void XPromoFBButton::AlwaysStart() {
    m_follow.Dispose();
    m_follow = XPromoRunner::ShowWhilePromoted(gameObject(), kSocialSlot);
}

void XPromoFBButton::OnPress() {
    if (UIPopupManager* popup = m_popupManager.Get()) popup->ShowInfo();
    // Runs even when no popup is set.
    if (XPromoRunner* runner = XPromoRunner::Instance()) runner->SetNextApp();
}

}  // namespace delve
