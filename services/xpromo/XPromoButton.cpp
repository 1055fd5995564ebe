/*
 * Visibility follows the rotation, while the installed watch supplies m_isInstalled, which decides
 * between launch and popup on a press.
 */
#include "services/xpromo/XPromoButton.h"

#include "core/registries/UIPopupManager.h"
#include "services/xpromo/XPromoPlugin.h"
#include "services/xpromo/XPromoRunner.h"

namespace delve {

void XPromoButton::AlwaysStart() {
    m_follow.Dispose();
    m_follow = XPromoRunner::ShowWhilePromoted(gameObject(), m_xpromoApp);
}

void XPromoButton::Start() {
    m_installed.Start(m_xpromoApp, m_isInstalled);
}

void XPromoButton::OnDestroy() {
    m_follow.Dispose();
    m_installed.Stop();
}

void XPromoButton::OnPress() {
    const XPromoConfig* app = XPromoPlugin::FindApp(m_xpromoApp);
    if (app == nullptr) return;
    if (m_isInstalled) {
        XPromoPlugin::OpenAppOnDevice(*app);
    } else if (UIPopupManager* popup = m_popupManager.Get()) {
        popup->ShowInfo();
    }
    // The step comes after the row has been used, and it happens even when the popup reference is
    // empty.
    if (XPromoRunner* runner = XPromoRunner::Instance()) runner->SetNextApp();
}

}  // namespace delve
