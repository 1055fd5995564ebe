#pragma once
// A reward a chest may give, with the rarity of its card.

#include "state/enums/RarityEnum.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

struct ChestRewardConfig {
    RewardData Reward;
    RarityEnum Rarity = RarityEnum::Common;
};

}  // namespace delve
