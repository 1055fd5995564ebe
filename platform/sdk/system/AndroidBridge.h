#pragma once
// The Android platform as the engine's bridge exposes it: the app's current activity, static
// methods of the app's Java plug-in classes, view intents for URIs (the store page, a web page)
// and the bridge's own debug logging. The game uses it through AndroidBridge::Current(); on the
// desktop and in tests that is a scripted stand-in (AndroidBridgeLocal).

#include <stdexcept>
#include <string>

namespace delve::sdk {

// A class or method the bridge cannot find, or a call that raised on the Java side.
class AndroidBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // A handle of the app's current activity, passed to plug-in methods.
    virtual std::string CurrentActivity() = 0;
    // Calls the static method `method(activity)` of the Java class `className` (fully
    // qualified) that returns a boolean. Throws AndroidBridgeError when there is no such class
    // or method.
    virtual bool CallStaticBool(const std::string& className, const std::string& method,
                                const std::string& activity) = 0;
    // Calls the static method `method()` of the Java class `className` and returns the text of
    // its result (its toString()); the bridge objects are released after the call. Throws
    // AndroidBridgeError when there is no such class or method.
    virtual std::string CallStaticToString(const std::string& className,
                                           const std::string& method) = 0;
    // Opens a URI with a view intent: the store for "market://" links, else the browser.
    virtual void OpenUri(const std::string& uri) = 0;
    // The bridge's own debug messages.
    virtual void SetDebugLogging(bool enabled) = 0;

    // The bridge in use: the installed one, else the process-wide AndroidBridgeLocal.
    static AndroidBridge& Current();
    // Installs a bridge (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static AndroidBridge* SetCurrent(AndroidBridge* bridge);
};

}  // namespace delve::sdk
