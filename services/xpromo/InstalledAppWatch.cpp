/*
 * Keeps a caller's flag in step with whether an app is installed, through one pause listener.
 */
#include "services/xpromo/InstalledAppWatch.h"

#include <utility>

#include "services/xpromo/XPromoPlugin.h"

namespace delve {

void InstalledAppWatch::Start(std::string appId, bool& installed) {
    Stop();
    installed = IsInstalled(appId);
    // The listener writes through a reference to the caller's flag, so the flag must live until
    // Stop.
    m_listener = app::Application::Instance().AddPauseListener(
        [id = std::move(appId), &installed](bool paused) {
            if (!paused) installed = IsInstalled(id);
        });
}

void InstalledAppWatch::Stop() {
    // Zero means no listener, so Stop can run twice, as from OnDestroy and then the destructor.
    if (m_listener == 0) return;
    app::Application::Instance().RemoveListener(m_listener);
    m_listener = 0;
}

bool InstalledAppWatch::IsInstalled(const std::string& appId) {
    const XPromoConfig* row = XPromoPlugin::FindApp(appId);
    return row != nullptr && XPromoPlugin::CheckForExternalApp(*row);
}

}  // namespace delve
