#pragma once
// One row of "drills": a reward given from a drill level on; a row may have no reward.

#include <optional>

#include "state/tables/cells/RewardData.h"

namespace delve {

struct DrillConfig {
    int Level = 0;
    std::optional<RewardData> Reward;
};

}  // namespace delve
