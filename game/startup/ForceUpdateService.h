#pragma once
// The wall in front of an app that is too old to run: a native message whose one button opens
// the store page, after which the message shows again. There is no way past it.

#include <string_view>

namespace delve {

class ForceUpdateService {
public:
    static constexpr std::string_view kTitleKey = "ForceUpdate.Title";
    static constexpr std::string_view kBodyKey = "ForceUpdate.Body";
    static constexpr std::string_view kButtonKey = "ForceUpdate.Button";

    ForceUpdateService() = delete;

    // Shows the message; closing it opens GameSettings.AndroidUpdateUrl and shows it again.
    static void ShowForceUpdateDialog();
};

}  // namespace delve
