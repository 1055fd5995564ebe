/*
 * Asks a static Java method through the Android bridge and turns a failed call into a yes.
 */
#include "game/startup/GooglePlayServicesChecker.h"

#include <string>

#include "core/config/ProductSettings.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/AndroidBridge.h"

namespace delve {

bool GooglePlayServicesChecker::UpToDate() {
    sdk::AndroidBridge& bridge = sdk::AndroidBridge::Current();
    const std::string& className = ProductSettings::Instance().PlayServicesCheckerClass();
    try {
        return bridge.CallStaticBool(className, std::string(kMethod), bridge.CurrentActivity());
    } catch (const sdk::AndroidBridgeError& e) {
        // The flag lives as long as the process, so repeated checks add no further warnings. Only
        // bridge errors are handled here; other exceptions reach the caller.
        static bool logged = false;
        if (!logged) {
            logged = true;
            io::Log::Warning(std::string("Play services cannot be checked, taken as usable: ") +
                             e.what());
        }
        return true;
    }
}

}  // namespace delve
