#include "platform/sdk/ads/AdMobClient.h"

#include <utility>

#include "platform/sdk/ads/AdMobClientLocal.h"

namespace delve::sdk {
namespace {

AdMobClient*& Installed() {
    static AdMobClient* installed = nullptr;
    return installed;
}

}  // namespace

AdMobClient& AdMobClient::Current() {
    if (AdMobClient* installed = Installed()) return *installed;
    // Its script fills every ad unit at once and finishes every ad.
    static AdMobClientLocal builtIn;
    return builtIn;
}

AdMobClient* AdMobClient::SetCurrent(AdMobClient* client) {
    return std::exchange(Installed(), client);
}

}  // namespace delve::sdk
