#pragma once
// The Android platform as the engine's bridge exposes it: the app's current activity, static
// methods of the app's Java plug-in classes, the package manager's launch intents, starting an
// activity, view intents for URIs (the store page, a web page, a link into another app) and the
// bridge's own debug logging. The game uses it through AndroidBridge::Current(); on the desktop
// and in tests that is a scripted stand-in (AndroidBridgeLocal).

#include <optional>
#include <stdexcept>
#include <string>

namespace delve::sdk {

// A class or method the bridge cannot find, or a call that raised on the Java side.
class AndroidBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An android.content.Intent as the bridge hands it over: its action, the package it names and
// its data URI (each empty when it has none).
struct AndroidIntent {
    static constexpr const char* kActionMain = "android.intent.action.MAIN";
    static constexpr const char* kActionView = "android.intent.action.VIEW";

    std::string action;
    std::string package;
    std::string data;
    friend bool operator==(const AndroidIntent&, const AndroidIntent&) = default;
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
    // The activity's package manager (getPackageManager) asked for the launch intent of a
    // package (getLaunchIntentForPackage): none when the package is not installed or has nothing
    // to launch. Throws AndroidBridgeError when a platform call fails.
    virtual std::optional<AndroidIntent> GetLaunchIntentForPackage(const std::string& activity,
                                                                   const std::string& package) = 0;
    // A new android.content.Intent with the action ACTION_VIEW and the URI parsed by
    // android.net.Uri.parse as its data. Throws AndroidBridgeError when a platform call fails.
    virtual AndroidIntent NewViewIntent(const std::string& uri) = 0;
    // The activity starts the intent (startActivity). Throws AndroidBridgeError when the call
    // fails (no activity handles the intent, say).
    virtual void StartActivity(const std::string& activity, const AndroidIntent& intent) = 0;
    // The bridge's own debug messages.
    virtual void SetDebugLogging(bool enabled) = 0;

    // The bridge in use: the installed one, else the process-wide AndroidBridgeLocal.
    static AndroidBridge& Current();
    // Installs a bridge (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static AndroidBridge* SetCurrent(AndroidBridge* bridge);
};

}  // namespace delve::sdk
