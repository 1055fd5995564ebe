#pragma once
// A mediation for the tests of what pays for ads: a fresh provider list and ad service over the
// Corvane stand-in with one zone (floor 10), whose ads a test makes available and whose outcomes
// it scripts; the save requests are recorded. The provider sees a change of the zone's fill at
// once, as its next readiness poll would. The previous network and save request come back after.

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"
#include "services/ads/AdService.h"
#include "services/ads/providers/CorvaneZoneProvider.h"
#include "services/ads/providers/FlooredProvidersFactory.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"

namespace delve::testing {

class ScriptedAds {
public:
    static constexpr const char* kZone = "test";
    static constexpr const char* kPlacementId = "test-corvane";

    ScriptedAds() {
        AdService::DestroyInstanceForTests();
        FlooredProvidersFactory::DestroyInstanceForTests();
        m_previousNetwork = sdk::CorvaneClient::SetCurrent(&network);
        m_previousSave = AdService::SetSaveRequest(
            [this](const std::string& reason) { saves.push_back(reason); });
        Economies::Instance().LoadAdTables(ConfigTextSources::FromMap({
            {"Ads/network_floors", std::string("Zone\tCorvane\n") + kZone + "\t10\n"},
            {"Ads/corvane_zones_android", std::string("Zone\tId\n") + kZone + "\t" + kPlacementId},
            {"Ads/admob_zones_android", "Zone\tId\n"},
            {"Ads/facebook_zones_android", "Zone\tId\n"},
        }));
        FlooredProvidersFactory::Instance().Init();
        AdService::Instance().Init();
    }
    ~ScriptedAds() {
        AdService::DestroyInstanceForTests();
        FlooredProvidersFactory::DestroyInstanceForTests();
        AdService::SetSaveRequest(m_previousSave);
        sdk::CorvaneClient::SetCurrent(m_previousNetwork);
    }
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    // Whether the zone fills; the provider sees it at once.
    void SetAvailable(bool available) {
        network.SetAvailable(kPlacementId, available);
        Poll();
    }
    // Every ad fills and every ad without a scripted outcome finishes.
    void SetFinishEveryAd(bool on) {
        network.SetFinishEveryAd(on);
        Poll();
    }
    // A new service over the list with these providers after the Corvane one; runners built
    // after it listen to the new service.
    void AddProviders(const std::vector<std::shared_ptr<FlooredAdProvider>>& extra) {
        AdService::DestroyInstanceForTests();
        auto& list = *FlooredProvidersFactory::Instance().FlooredAdProviders();
        list.insert(list.end(), extra.begin(), extra.end());
        AdService::Instance().Init();
        saves.clear();
    }
    // The provider's look at the zone, as a tick of its poll.
    static void Poll() {
        for (const auto& provider : *FlooredProvidersFactory::Instance().FlooredAdProviders()) {
            if (auto* corvane = dynamic_cast<CorvaneZoneProvider*>(provider.get())) corvane->Poll();
        }
    }

    sdk::CorvaneClientLocal network{rx::FrameLoop::Main()};
    std::vector<std::string> saves;

private:
    sdk::CorvaneClient* m_previousNetwork = nullptr;
    AdService::SaveRequest m_previousSave;
};

}  // namespace delve::testing
