/*
 * Holds the process-wide choice of network: Current returns the installed client, or else a local
 * one built on first use, and SetCurrent swaps the installed pointer.
 */
#include "platform/sdk/ads/CorvaneClient.h"

#include <utility>

#include "platform/sdk/ads/CorvaneClientLocal.h"

namespace delve::sdk {
namespace {

CorvaneClient*& Installed() {
    static CorvaneClient* installed = nullptr;
    return installed;
}

}  // namespace

std::string_view ToString(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Failed:
            return "Failed";
        case AdOutcome::Skipped:
            return "Skipped";
        case AdOutcome::Finished:
            return "Finished";
    }
    // Reached by a value outside the named ones, such as 7 cast to AdOutcome.
    return "Unknown";
}

CorvaneClient& CorvaneClient::Current() {
    if (CorvaneClient* installed = Installed()) return *installed;
    static CorvaneClientLocal builtIn;
    // A static's initialiser runs once, so later calls keep settings changed on the built-in
    // client since.
    static const bool configured = [] {
        builtIn.SetFinishEveryAd(true);
        return true;
    }();
    (void)configured;
    return builtIn;
}

CorvaneClient* CorvaneClient::SetCurrent(CorvaneClient* client) {
    return std::exchange(Installed(), client);
}

}  // namespace delve::sdk
