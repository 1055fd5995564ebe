#pragma once
// One row of "ranks": the rank shown for an evolution tier.

#include "state/enums/RankEnum.h"

namespace delve {

struct RankConfig {
    int Tier = 0;  // not used for look-up
    RankEnum Rank = RankEnum::Normal;
};

}  // namespace delve
