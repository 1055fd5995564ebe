#include "platform/sdk/system/AndroidBridgeLocal.h"

namespace delve::sdk {

bool AndroidBridgeLocal::CallStaticBool(const std::string& className, const std::string& method,
                                        const std::string& activity) {
    m_calls.push_back(StaticCall{className, method, activity});
    const auto found = m_answers.find({className, method});
    if (found == m_answers.end()) {
        throw AndroidBridgeError("No static method " + method + " in class " + className);
    }
    return found->second;
}

std::string AndroidBridgeLocal::CallStaticToString(const std::string& className,
                                                   const std::string& method) {
    m_calls.push_back(StaticCall{className, method, ""});
    const auto found = m_texts.find({className, method});
    if (found == m_texts.end()) {
        throw AndroidBridgeError("No static method " + method + " in class " + className);
    }
    return found->second;
}

void AndroidBridgeLocal::SetStaticText(const std::string& className, const std::string& method,
                                       std::string text) {
    m_texts[{className, method}] = std::move(text);
}

void AndroidBridgeLocal::SetStaticBool(const std::string& className, const std::string& method,
                                       bool value) {
    m_answers[{className, method}] = value;
}

void AndroidBridgeLocal::ForgetStaticBool(const std::string& className, const std::string& method) {
    m_answers.erase({className, method});
}

void AndroidBridgeLocal::Clear() {
    m_answers.clear();
    m_texts.clear();
    m_calls.clear();
    m_openedUris.clear();
    m_debugLogging = true;
}

}  // namespace delve::sdk
