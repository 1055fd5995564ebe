#pragma once
// One row of "gears": row g is gear g, which belongs to gear set g / 3.

#include "state/enums/GearCategory.h"
#include "state/tables/gear/GearBoostStruct.h"

namespace delve {

struct GearConfig {
    int GearIndex = 0;
    GearCategory Category = GearCategory::Hero;
    // The relic cost of a level L is UpgradeCostA * UpgradeCostB^L + UpgradeCostC.
    float UpgradeCostA = 0.0f;
    float UpgradeCostB = 0.0f;
    float UpgradeCostC = 0.0f;
    int MaxLevel = 0;
    GearBoostStruct Boost1;
    GearBoostStruct Boost2;
};

}  // namespace delve
