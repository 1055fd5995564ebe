#include "platform/sdk/ads/AudienceNetworkClient.h"

#include <utility>

#include "platform/sdk/ads/AudienceNetworkClientLocal.h"

namespace delve::sdk {
namespace {

AudienceNetworkClient*& Installed() {
    static AudienceNetworkClient* installed = nullptr;
    return installed;
}

}  // namespace

AudienceNetworkClient& AudienceNetworkClient::Current() {
    if (AudienceNetworkClient* installed = Installed()) return *installed;
    // Its script fills every placement at once and finishes every ad.
    static AudienceNetworkClientLocal builtIn;
    return builtIn;
}

AudienceNetworkClient* AudienceNetworkClient::SetCurrent(AudienceNetworkClient* client) {
    return std::exchange(Installed(), client);
}

}  // namespace delve::sdk
