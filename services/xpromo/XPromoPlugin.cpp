/*
 * Turns a row of the promotion table into an intent for the Android bridge or an address for the
 * system's opener. A launch that cannot be made falls through to the app's page, and a row without
 * a web page falls through to its attributed store link. For store links and plain pages the
 * scheme check comes first, then the report, then the opening.
 */
#include "services/xpromo/XPromoPlugin.h"

#include <exception>
#include <utility>

#include "core/config/ProductSettings.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/UrlOpener.h"
#include "services/xpromo/OpenableAddress.h"
#include "state/tables/Economies.h"

namespace delve {

rx::Subject<XPromoAction>& XPromoPlugin::XPromoActions() {
    // Never destroyed: actions may still be taken while the process ends.
    static auto* actions = new rx::Subject<XPromoAction>();
    return *actions;
}

bool XPromoPlugin::CheckForExternalApp(const XPromoConfig& app) {
    return GetLaunchIntentForPackage(app.PackageId).has_value();
}

std::optional<sdk::AndroidIntent> XPromoPlugin::GetLaunchIntentForPackage(
    const std::string& package) {
    // The name is tested before the bridge is touched, so a malformed one costs no platform call.
    if (!OpenableAddress::IsPackageName(package)) return std::nullopt;
    try {
        sdk::AndroidBridge& bridge = sdk::AndroidBridge::Current();
        return bridge.GetLaunchIntentForPackage(bridge.CurrentActivity(), package);
    } catch (const std::exception& e) {
        io::Log::Warning(std::string("Exception hoover in XPromoPlugin ") + e.what());
    }
    return std::nullopt;
}

void XPromoPlugin::OpenAppOnDevice(const XPromoConfig& app) {
    if (!CheckForExternalApp(app)) {
        OpenAppPage(app);
        return;
    }
    Report("OpenAppOnDevice", app.ID);
    // The intent is asked for a second time, and the app may be gone or the call may fail by now,
    // so the result is tested again. The launch action has already been reported at this point.
    const std::optional<sdk::AndroidIntent> launch = GetLaunchIntentForPackage(app.PackageId);
    if (!launch) {
        OpenAppPage(app);
        return;
    }
    try {
        sdk::AndroidBridge& bridge = sdk::AndroidBridge::Current();
        const std::string activity = bridge.CurrentActivity();
        // A launch link that passes the check wins over the package intent; an empty or refused
        // one leads to the start with the intent found above.
        if (!app.LaunchUrl.empty() && OpenableAddress::IsOpenable(app.LaunchUrl)) {
            bridge.StartActivity(activity, bridge.NewViewIntent(app.LaunchUrl));
            return;
        }
        if (!app.LaunchUrl.empty()) {
            io::Log::Warning("The launch link of app " + app.ID + " has the scheme \"" +
                             OpenableAddress::SchemeOf(app.LaunchUrl) +
                             "\", which the game does not open; the app is started instead");
        }
        bridge.StartActivity(activity, *launch);
    } catch (const std::exception& e) {
        io::Log::Warning(std::string("Exception hoover in XPromoPlugin.OpenAppOnDevice") +
                         e.what());
        // Covers a throw from either way of starting; the page opened here can add a store action
        // after the launch action.
        OpenAppPage(app);
    }
}

void XPromoPlugin::OpenAppPage(const XPromoConfig& app) {
    if (app.WebUrl.empty()) {
        OpenAttributedAppStore(app);
        return;
    }
    if (MayOpen(app.WebUrl, "the web page of app " + app.ID)) {
        sdk::UrlOpener::Current().OpenURL(app.WebUrl);
    }
}

void XPromoPlugin::OpenAttributedAppStore(const XPromoConfig& app) {
    const std::string url = AttributedStoreUrl(app);
    // A refusal returns before Report, so no store action is published for an address that was not
    // opened.
    if (!MayOpen(url, "the attributed store page of app " + app.ID)) return;
    Report("OpenAppInStoreAttributed", app.ID);
    sdk::UrlOpener::Current().OpenURL(url);
}

std::string XPromoPlugin::AttributedStoreUrl(const XPromoConfig& app) {
    // The parts are joined without a separator, so the link must end where the id belongs: a link
    // ending in "c=" and the id "com.game" end in "c=com.game".
    return app.AppsFlyerUrl + ProductSettings::Instance().PackageId();
}

void XPromoPlugin::OpenReview(const XPromoConfig& app) {
    const std::string url = InternalStoreUrl(app);
    if (!MayOpen(url, "the store page of app " + app.ID)) return;
    Report("OpenAppInStore", app.ID);
    sdk::UrlOpener::Current().OpenURL(url);
}

std::string XPromoPlugin::InternalStoreUrl(const XPromoConfig& app) {
    return std::string(OpenableAddress::kStorePrefix) + app.PackageId;
}

void XPromoPlugin::OpenURL(const std::string& url) {
    if (!MayOpen(url, "a page")) return;
    Report("OpenURL", url);
    sdk::UrlOpener::Current().OpenURL(url);
}

std::string XPromoPlugin::InstalledApps() {
    std::string ids;
    const auto& rows = Economies::Instance().XPromo();
    if (!rows) return ids;
    for (const XPromoConfig& row : *rows) {
        // With rows A, B and C, of which A and C are installed, the result is "A_C_".
        if (CheckForExternalApp(row)) ids += row.ID + "_";
    }
    return ids;
}

const XPromoConfig* XPromoPlugin::FindApp(std::string_view id) {
    const auto& rows = Economies::Instance().XPromo();
    if (!rows) return nullptr;
    for (const XPromoConfig& row : *rows) {
        // The pointer leads to the table's own row, so it must not be kept beyond the life of that
        // table.
        if (row.ID == id) return &row;
    }
    return nullptr;
}

bool XPromoPlugin::MayOpen(const std::string& address, std::string_view what) {
    if (OpenableAddress::IsOpenable(address)) return true;
    io::Log::Warning("Not opening " + std::string(what) + ": the scheme \"" +
                     OpenableAddress::SchemeOf(address) + "\" is not one the game opens");
    return false;
}

void XPromoPlugin::Report(std::string actionType, std::string target) {
    XPromoActions().OnNext(XPromoAction(std::move(actionType), std::move(target)));
}

}  // namespace delve
