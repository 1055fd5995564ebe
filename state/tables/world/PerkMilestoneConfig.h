#pragma once
// One hero's row of "perk_milestones": one bonus per perk milestone level, in the order of the
// levels of the first row. The kind None means no perk at that level.

#include <vector>

#include "state/tables/cells/BonusMultConfig.h"

namespace delve {

struct PerkMilestoneConfig {
    int Hero = 0;
    std::vector<BonusMultConfig> Items;
};

}  // namespace delve
