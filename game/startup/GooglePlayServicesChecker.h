#pragma once
// Whether the device's Play services are usable, as the app's own Android plug-in judges: its
// class (named by the product settings) has a static "checkPlayServices(activity)" that answers
// and shows the user whatever it needs to.

#include <string_view>

namespace delve {

class GooglePlayServicesChecker {
public:
    static constexpr std::string_view kMethod = "checkPlayServices";

    GooglePlayServicesChecker() = delete;

    // The plug-in's answer for the current activity. A device without the plug-in (the desktop,
    // a build without it) has nothing to check: that is logged once and counts as up to date, so
    // that a missing plug-in never keeps the game from starting.
    [[nodiscard]] static bool UpToDate();
};

}  // namespace delve
