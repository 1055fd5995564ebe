#include "platform/sdk/ads/AdColonyClient.h"

#include <utility>

#include "platform/sdk/ads/AdColonyClientLocal.h"

namespace delve::sdk {
namespace {

AdColonyClient*& Installed() {
    static AdColonyClient* installed = nullptr;
    return installed;
}

}  // namespace

AdColonyClient& AdColonyClient::Current() {
    if (AdColonyClient* installed = Installed()) return *installed;
    // Its script fills every zone at once and shows every ad to its end.
    static AdColonyClientLocal builtIn;
    return builtIn;
}

AdColonyClient* AdColonyClient::SetCurrent(AdColonyClient* client) {
    return std::exchange(Installed(), client);
}

}  // namespace delve::sdk
