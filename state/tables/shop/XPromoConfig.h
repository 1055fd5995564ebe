#pragma once
// One row of "xpromo": an app the game promotes (or the game itself), with its ids and links.

#include <string>

namespace delve {

struct XPromoConfig {
    std::string ID;  // two-letter id of the app
    std::string AppName;
    std::string iOSAppId;
    std::string PackageId;
    std::string LaunchUrl;     // may be empty
    std::string WebUrl;        // may be empty
    std::string AppsFlyerUrl;  // prefix of the attributed store link
};

}  // namespace delve
