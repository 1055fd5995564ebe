/*
 * Asks the Android bridge whether the package has a launch intent and turns every exception, of
 * whatever type, into false, so callers get a plain yes or no.
 */
#include "online/social/FBAppStatus.h"

#include <exception>
#include <string>

#include "platform/sdk/system/AndroidBridge.h"

namespace delve {

bool FBAppStatus::isFBAppInstalled() {
    try {
        sdk::AndroidBridge& bridge = sdk::AndroidBridge::Current();
        return bridge.CallStaticBool(std::string(kPackage), std::string(kLaunchIntentQuery),
                                     bridge.CurrentActivity());
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace delve
