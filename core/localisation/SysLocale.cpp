/*
 * Asks the Java side for the locale first and turns to the application object when that call
 * throws.
 */
#include "core/localisation/SysLocale.h"

#include "platform/app/Application.h"
#include "platform/sdk/system/AndroidBridge.h"

namespace delve {

std::string SysLocale::getSystemLocale() {
    try {
        return sdk::AndroidBridge::Current().CallStaticToString("java.util.Locale", "getDefault");
    } catch (const sdk::AndroidBridgeError&) {
        // Only bridge errors lead here; exceptions of unrelated types pass on to the caller.
        return app::Application::Instance().SystemLocale();
    }
}

}  // namespace delve
