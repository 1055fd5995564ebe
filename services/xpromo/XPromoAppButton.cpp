/*
 * Looks the app's row up at each press, then follows the installed flag as the watch last set it.
 */
#include "services/xpromo/XPromoAppButton.h"

#include "services/xpromo/XPromoPlugin.h"

namespace delve {

void XPromoAppButton::OnPress() {
    const XPromoConfig* app = XPromoPlugin::FindApp(m_xpromoApp);
    if (app == nullptr) return;
    if (m_isInstalled) {
        XPromoPlugin::OpenAppOnDevice(*app);
    } else {
        XPromoPlugin::OpenAppPage(*app);
    }
}

}  // namespace delve
