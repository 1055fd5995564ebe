#include "platform/sdk/social/SocialNetwork.h"

#include <utility>

#include "platform/sdk/social/SocialNetworkLocal.h"

namespace delve::sdk {
namespace {

SocialNetwork*& Installed() {
    static SocialNetwork* installed = nullptr;
    return installed;
}

}  // namespace

SocialNetwork& SocialNetwork::Current() {
    if (SocialNetwork* installed = Installed()) return *installed;
    // Never destroyed: its HTTP client's worker must not outlive the queues it answers into at
    // the end of the process.
    static SocialNetworkLocal* local = new SocialNetworkLocal();
    return *local;
}

SocialNetwork* SocialNetwork::SetCurrent(SocialNetwork* sdk) {
    return std::exchange(Installed(), sdk);
}

}  // namespace delve::sdk
