#pragma once
// The Android-bridge stand-in for the desktop, headless runs and tests: plug-in methods answer
// as scripted (a method without a script raises, as a missing class would); the installed
// packages and their launch intents are a scripted set; any call can be scripted to fail as a
// platform call that raises; and every call is recorded.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/system/AndroidBridge.h"

namespace delve::sdk {

class AndroidBridgeLocal final : public AndroidBridge {
public:
    static constexpr const char* kActivity = "LocalActivity";

    // The calls a script can make fail.
    enum class Call { StaticMethod, OpenUri, GetLaunchIntent, NewViewIntent, StartActivity };

    struct StaticCall {
        std::string className;
        std::string method;
        std::string activity;
        friend bool operator==(const StaticCall&, const StaticCall&) = default;
    };

    std::string CurrentActivity() override { return kActivity; }
    bool CallStaticBool(const std::string& className, const std::string& method,
                        const std::string& activity) override;
    std::string CallStaticToString(const std::string& className,
                                   const std::string& method) override;
    void OpenUri(const std::string& uri) override;
    void SetDebugLogging(bool enabled) override { m_debugLogging = enabled; }
    std::optional<AndroidIntent> GetLaunchIntentForPackage(const std::string& activity,
                                                           const std::string& package) override;
    AndroidIntent NewViewIntent(const std::string& uri) override;
    void StartActivity(const std::string& activity, const AndroidIntent& intent) override;

    // The answer of a static method from now on.
    void SetStaticBool(const std::string& className, const std::string& method, bool value);
    // Makes the method unknown again.
    void ForgetStaticBool(const std::string& className, const std::string& method);
    // The text a static method's result gives from now on.
    void SetStaticText(const std::string& className, const std::string& method, std::string text);

    // A package on the device from now on; with `launchable` its launch intent is {MAIN,
    // package}, otherwise it has none.
    void InstallPackage(const std::string& package, bool launchable = true);
    void UninstallPackage(const std::string& package);
    // From now on every call of this kind raises AndroidBridgeError (or no longer does).
    void FailCalls(Call call, bool fail = true);

    [[nodiscard]] const std::vector<StaticCall>& StaticCalls() const { return m_calls; }
    [[nodiscard]] const std::vector<std::string>& OpenedUris() const { return m_openedUris; }
    // The packages asked for their launch intent, in order.
    [[nodiscard]] const std::vector<std::string>& LaunchIntentQueries() const {
        return m_launchQueries;
    }
    // The intents started, in order.
    [[nodiscard]] const std::vector<AndroidIntent>& StartedActivities() const {
        return m_started;
    }
    [[nodiscard]] bool DebugLogging() const { return m_debugLogging; }
    // Forgets the scripts and the records.
    void Clear();

private:
    void FailIfScripted(Call call, const std::string& what) const;

    std::map<std::pair<std::string, std::string>, bool> m_answers;
    std::map<std::pair<std::string, std::string>, std::string> m_texts;
    std::map<std::string, bool> m_packages;  // installed package -> launchable
    std::set<Call> m_failing;
    std::vector<StaticCall> m_calls;
    std::vector<std::string> m_openedUris;
    std::vector<std::string> m_launchQueries;
    std::vector<AndroidIntent> m_started;
    bool m_debugLogging = true;
};

}  // namespace delve::sdk
