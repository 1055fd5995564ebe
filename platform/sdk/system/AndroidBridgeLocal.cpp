/*
 * Answers bridge calls from in-memory tables that the scripting methods fill, keyed by class and
 * method or by package, and keeps records of what was asked. FailIfScripted is the gate shared by
 * the calls that can be made to fail; it throws before any answer is looked up.
 */
#include "platform/sdk/system/AndroidBridgeLocal.h"

namespace delve::sdk {

void AndroidBridgeLocal::FailIfScripted(Call call, const std::string& what) const {
    if (m_failing.contains(call)) throw AndroidBridgeError("Scripted failure of " + what);
}

bool AndroidBridgeLocal::CallStaticBool(const std::string& className, const std::string& method,
                                        const std::string& activity) {
    // Recorded before the failure check and the lookup, so a call that throws still appears in
    // StaticCalls().
    m_calls.push_back(StaticCall{className, method, activity});
    FailIfScripted(Call::StaticMethod, method);
    const auto found = m_answers.find({className, method});
    if (found == m_answers.end()) {
        throw AndroidBridgeError("No static method " + method + " in class " + className);
    }
    return found->second;
}

std::string AndroidBridgeLocal::CallStaticToString(const std::string& className,
                                                   const std::string& method) {
    m_calls.push_back(StaticCall{className, method, ""});
    // Shares Call::StaticMethod with CallStaticBool, so one scripted failure stops both. The
    // answers are separate: a method scripted with SetStaticBool is still unknown here.
    FailIfScripted(Call::StaticMethod, method);
    const auto found = m_texts.find({className, method});
    if (found == m_texts.end()) {
        throw AndroidBridgeError("No static method " + method + " in class " + className);
    }
    return found->second;
}

void AndroidBridgeLocal::OpenUri(const std::string& uri) {
    // Checked before recording, the reverse of the static calls: a failed open leaves OpenedUris()
    // unchanged.
    FailIfScripted(Call::OpenUri, "startActivity");
    m_openedUris.push_back(uri);
}

std::optional<AndroidIntent> AndroidBridgeLocal::GetLaunchIntentForPackage(
    const std::string& activity, const std::string& package) {
    static_cast<void>(activity);
    m_launchQueries.push_back(package);
    FailIfScripted(Call::GetLaunchIntent, "getLaunchIntentForPackage");
    const auto found = m_packages.find(package);
    // Two cases give no intent: the package is not in the map, or it is there with launchable
    // false.
    if (found == m_packages.end() || !found->second) return std::nullopt;
    return AndroidIntent{AndroidIntent::kActionMain, package, ""};
}

AndroidIntent AndroidBridgeLocal::NewViewIntent(const std::string& uri) {
    FailIfScripted(Call::NewViewIntent, "android.net.Uri.parse");
    return AndroidIntent{AndroidIntent::kActionView, "", uri};
}

void AndroidBridgeLocal::StartActivity(const std::string& activity, const AndroidIntent& intent) {
    static_cast<void>(activity);
    // A start that fails is not added to StartedActivities().
    FailIfScripted(Call::StartActivity, "startActivity");
    m_started.push_back(intent);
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

void AndroidBridgeLocal::InstallPackage(const std::string& package, bool launchable) {
    m_packages[package] = launchable;
}

void AndroidBridgeLocal::UninstallPackage(const std::string& package) {
    m_packages.erase(package);
}

void AndroidBridgeLocal::FailCalls(Call call, bool fail) {
    if (fail) {
        m_failing.insert(call);
    } else {
        m_failing.erase(call);
    }
}

// Brings the object back to its freshly constructed state, debug logging on included. Which bridge
// is installed does not change.
void AndroidBridgeLocal::Clear() {
    m_answers.clear();
    m_texts.clear();
    m_packages.clear();
    m_failing.clear();
    m_calls.clear();
    m_openedUris.clear();
    m_launchQueries.clear();
    m_started.clear();
    m_debugLogging = true;
}

}  // namespace delve::sdk
