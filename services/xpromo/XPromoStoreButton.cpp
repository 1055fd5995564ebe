/*
 * Looks the row up at each press and leaves the choice of page to OpenAppPage.
 */
#include "services/xpromo/XPromoStoreButton.h"

#include "services/xpromo/XPromoPlugin.h"

namespace delve {

void XPromoStoreButton::OnPress() {
    if (const XPromoConfig* app = XPromoPlugin::FindApp(m_xpromoApp)) XPromoPlugin::OpenAppPage(*app);
}

}  // namespace delve
