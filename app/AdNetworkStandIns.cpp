/*
 * Gives four local ad clients the same timing and ad ending, makes them the current clients of
 * their networks, and withdraws them on destruction. The constructor passes each client's script
 * through Configure and starts with a share of 1.0; a later SetFill hands all four a new share and
 * seed.
 */
#include "app/AdNetworkStandIns.h"

namespace delve::app {
namespace {

// Each network draws its fills from a sequence of its own.
constexpr std::uint64_t kAdMobSalt = 0x61646d6f62ULL;
constexpr std::uint64_t kAudienceSalt = 0x66616e6574ULL;
constexpr std::uint64_t kAdColonySalt = 0x636f6c6f6eULL;
constexpr std::uint64_t kCorvaneSalt = 0x636f727661ULL;

void Configure(sdk::AdNetworkScript& script) {
    script.SetDefaultZone({std::nullopt, AdNetworkStandIns::kLoadSeconds, 0.0});
    script.SetDefaultShow(sdk::AdShowScript::RewardThenClose);
    script.SetShowSeconds(AdNetworkStandIns::kShowSeconds);
}

}  // namespace

AdNetworkStandIns::AdNetworkStandIns() {
    // Every ad without a scripted outcome finishes; then the loads as the others make them.
    corvane.SetFinishEveryAd(true);
    for (sdk::AdNetworkScript* script :
         {&admob.Script(), &audienceNetwork.Script(), &adColony.Script(), &corvane.Script()}) {
        Configure(*script);
    }
    adColony.SetConfigureSeconds(kLoadSeconds);
    SetFill(1.0, 0);
    // The addresses are those of this object's own members, so it has to stay in place while they
    // are current.
    sdk::AdMobClient::SetCurrent(&admob);
    sdk::AudienceNetworkClient::SetCurrent(&audienceNetwork);
    sdk::AdColonyClient::SetCurrent(&adColony);
    sdk::CorvaneClient::SetCurrent(&corvane);
}

AdNetworkStandIns::~AdNetworkStandIns() {
    // Null is set, not whichever client was current before, so two of these objects must not
    // overlap: the first to go would withdraw the other's clients.
    sdk::AdMobClient::SetCurrent(nullptr);
    sdk::AudienceNetworkClient::SetCurrent(nullptr);
    sdk::AdColonyClient::SetCurrent(nullptr);
    sdk::CorvaneClient::SetCurrent(nullptr);
}

bool AdNetworkStandIns::AdOnScreen() const {
    return admob.AdOnScreen() || audienceNetwork.AdOnScreen() || adColony.OpenAd() != nullptr ||
           corvane.AdOnScreen();
}

void AdNetworkStandIns::SetFill(double share, std::uint64_t seed) {
    // The salts differ, so one seed becomes four different ones; seed 0 gives each network its
    // bare salt.
    admob.Script().SetFillRate(share, seed ^ kAdMobSalt);
    audienceNetwork.Script().SetFillRate(share, seed ^ kAudienceSalt);
    adColony.Script().SetFillRate(share, seed ^ kAdColonySalt);
    corvane.Script().SetFillRate(share, seed ^ kCorvaneSalt);
}

}  // namespace delve::app
