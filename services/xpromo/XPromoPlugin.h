#pragma once
// Every open action of the cross-promotion, over the rows of "xpromo": starting an installed app
// (at the place its launch link names, when it has one), its web page, its attributed store page,
// the game's own store page for a review, and plain web pages of the settings. Each action the
// game takes is published on XPromoActions, which the analytics layer reports; opening a web page
// of a row reports nothing.
//
// Nothing is opened or launched that OpenableAddress refuses: a refused address is logged by its
// scheme and opens nothing (a refused launch link starts the app where it starts). A package name
// that is not in the Java form is not asked for: its app counts as not installed. A failing
// platform call in the launch path falls back to the app's page.
//
// Pages and store links go to the system's URL opener (sdk::UrlOpener); launches go through the
// current activity of the Android bridge (sdk::AndroidBridge). Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "platform/rx/Subject.h"
#include "platform/sdk/system/AndroidBridge.h"
#include "services/xpromo/XPromoAction.h"
#include "state/tables/shop/XPromoConfig.h"

namespace delve {

class XPromoPlugin {
public:
    XPromoPlugin() = delete;

    // The actions taken, for the life of the process.
    static rx::Subject<XPromoAction>& XPromoActions();

    // The device has a launch intent for the row's package.
    [[nodiscard]] static bool CheckForExternalApp(const XPromoConfig& app);
    // The package's launch intent; none when there is none, the name is not a package name, or
    // the platform call fails (logged as a warning).
    [[nodiscard]] static std::optional<sdk::AndroidIntent> GetLaunchIntentForPackage(
        const std::string& package);
    static void OpenAppOnDevice(const XPromoConfig& app);
    // The row's web page, or its attributed store page when it has none.
    static void OpenAppPage(const XPromoConfig& app);
    static void OpenAttributedAppStore(const XPromoConfig& app);
    // The row's attribution link followed by the game's own package id.
    [[nodiscard]] static std::string AttributedStoreUrl(const XPromoConfig& app);
    // The row's store page, reported as a review (the game's own row for the rating prompt).
    static void OpenReview(const XPromoConfig& app);
    [[nodiscard]] static std::string InternalStoreUrl(const XPromoConfig& app);
    static void OpenURL(const std::string& url);
    // The ids of the rows whose app is installed, in table order, each followed by "_".
    [[nodiscard]] static std::string InstalledApps();

    // The first row of "xpromo" with this id; nullptr when there is none (or no table).
    [[nodiscard]] static const XPromoConfig* FindApp(std::string_view id);

private:
    // Whether the address may be opened; a refused one is logged by its scheme.
    [[nodiscard]] static bool MayOpen(const std::string& address, std::string_view what);
    static void Report(std::string actionType, std::string target);
};

}  // namespace delve
