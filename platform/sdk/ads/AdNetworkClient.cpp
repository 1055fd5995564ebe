/*
 * Keeps the process-wide choice of ad network and names the formats and outcomes. SetCurrent swaps
 * a stored pointer; Current follows it, or builds the local network on first need.
 */
#include "platform/sdk/ads/AdNetworkClient.h"

#include <utility>

#include "platform/sdk/ads/AdNetworkClientLocal.h"

namespace delve::sdk {
namespace {

// Returns the pointer by reference, so SetCurrent can exchange it in place.
AdNetworkClient*& Installed() {
    static AdNetworkClient* installed = nullptr;
    return installed;
}

}  // namespace

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Interstitial:
            return "Interstitial";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

std::string_view ToString(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Failed:
            return "Failed";
        case AdOutcome::Skipped:
            return "Skipped";
        case AdOutcome::Finished:
            return "Finished";
    }
    return "Unknown";
}

AdNetworkClient& AdNetworkClient::Current() {
    if (AdNetworkClient* installed = Installed()) return *installed;
    static AdNetworkClientLocal builtIn;
    // A static initialiser runs once, so a later SetFinishEveryAd by a caller is not undone by the
    // next Current.
    static const bool configured = [] {
        builtIn.SetFinishEveryAd(true);
        return true;
    }();
    (void)configured;
    return builtIn;
}

AdNetworkClient* AdNetworkClient::SetCurrent(AdNetworkClient* client) {
    return std::exchange(Installed(), client);
}

}  // namespace delve::sdk
