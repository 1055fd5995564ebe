#pragma once
// One level row of "gambling": the chance that a pick fails and the weighted rewards a capsule
// may hold. A fail chance of 0 marks a jackpot level.

#include <vector>

#include "core/numbers/WeightedObject.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

struct GamblingConfig {
    int Level = 0;  // first gamble level the row applies to
    float FailChance = 0.0f;
    std::vector<WeightedObject<RewardData>> Rewards;
};

}  // namespace delve
