#pragma once
// The Android-bridge stand-in for the desktop, headless runs and tests: plug-in methods answer
// as scripted (a method without a script raises, as a missing class would), and every call is
// recorded.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/system/AndroidBridge.h"

namespace delve::sdk {

class AndroidBridgeLocal final : public AndroidBridge {
public:
    static constexpr const char* kActivity = "LocalActivity";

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
    void OpenUri(const std::string& uri) override { m_openedUris.push_back(uri); }
    void SetDebugLogging(bool enabled) override { m_debugLogging = enabled; }

    // The answer of a static method from now on.
    void SetStaticBool(const std::string& className, const std::string& method, bool value);
    // Makes the method unknown again.
    void ForgetStaticBool(const std::string& className, const std::string& method);
    // The text a static method's result gives from now on.
    void SetStaticText(const std::string& className, const std::string& method, std::string text);

    [[nodiscard]] const std::vector<StaticCall>& StaticCalls() const { return m_calls; }
    [[nodiscard]] const std::vector<std::string>& OpenedUris() const { return m_openedUris; }
    [[nodiscard]] bool DebugLogging() const { return m_debugLogging; }
    // Forgets the scripts and the records.
    void Clear();

private:
    std::map<std::pair<std::string, std::string>, bool> m_answers;
    std::map<std::pair<std::string, std::string>, std::string> m_texts;
    std::vector<StaticCall> m_calls;
    std::vector<std::string> m_openedUris;
    bool m_debugLogging = true;
};

}  // namespace delve::sdk
