#pragma once
// Whether the social network's own app is installed: the launch intent of its package, asked of
// the current activity's package manager through the Android bridge. False when there is none,
// and whenever any step of the question fails.

#include <string_view>

namespace delve {

class FBAppStatus {
public:
    static constexpr std::string_view kPackage = "com.facebook.katana";
    // The bridge's static query of a package: true when the package has a launch intent.
    static constexpr std::string_view kLaunchIntentQuery = "getLaunchIntentForPackage";

    FBAppStatus() = delete;

    [[nodiscard]] static bool isFBAppInstalled();
};

}  // namespace delve
