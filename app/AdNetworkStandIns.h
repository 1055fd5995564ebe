#pragma once
// The four ad networks of a run, stood in for: each answers a load after a short latency of game
// time and shows an ad for a second of real time to its reward and close, so the scripted player
// watches every ad the networks fill. The share of loads that fill is a run setting (all of them
// by default); a partial fill is drawn per load from sequences seeded by the run's seed, one per
// network, so a seeded run repeats.

#include <cstdint>

#include "platform/sdk/ads/AdColonyClientLocal.h"
#include "platform/sdk/ads/AdMobClientLocal.h"
#include "platform/sdk/ads/AudienceNetworkClientLocal.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"

namespace delve::app {

class AdNetworkStandIns {
public:
    // Game seconds from a load request to its answer.
    static constexpr double kLoadSeconds = 2.0;
    // Real seconds an ad stays on screen.
    static constexpr double kShowSeconds = 1.0;

    // Installs the four for as long as this lives; every load fills.
    AdNetworkStandIns();
    ~AdNetworkStandIns();
    AdNetworkStandIns(const AdNetworkStandIns&) = delete;
    AdNetworkStandIns& operator=(const AdNetworkStandIns&) = delete;

    // The share of loads that fill (0 to 1), drawn from sequences seeded with `seed`.
    void SetFill(double share, std::uint64_t seed);
    // An ad of one of them covers the screen: shown, and not closed yet.
    [[nodiscard]] bool AdOnScreen() const;

    sdk::AdMobClientLocal admob;
    sdk::AudienceNetworkClientLocal audienceNetwork;
    sdk::AdColonyClientLocal adColony;
    sdk::CorvaneClientLocal corvane;
};

}  // namespace delve::app
