#pragma once
// How a fortune pod run ended: whether its pot was claimed, how many fails it met and the level
// it reached, as the gamble mini-game reports it when the player leaves it.

#include "platform/sdk/analytics/Analytics.h"
#include "services/analytics/AnalyticsText.h"

namespace delve {

struct FortunePodResult {
    FortunePodResult(bool claimed, int failCount, int levelReached)
        : claimedRewards(claimed), fails(failCount), level(levelReached) {}

    bool claimedRewards = false;
    int fails = 0;
    int level = 0;

    [[nodiscard]] sdk::Analytics::Parameters asDictionary() const {
        return {{"ClaimedRewards", AnalyticsText::Of(claimedRewards)},
                {"Fails", AnalyticsText::Of(fails)},
                {"Level", AnalyticsText::Of(level)}};
    }
};

}  // namespace delve
