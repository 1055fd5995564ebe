#pragma once
// A reward a chest may give, with the rarity of its card.

#include "state/RarityEnum.h"
#include "state/economy/RewardData.h"

namespace delve {

struct ChestRewardConfig {
    RewardData Reward;
    RarityEnum Rarity = RarityEnum::Common;
};

}  // namespace delve
