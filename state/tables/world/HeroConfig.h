#pragma once
// One row of "heros": row 0 is the main hero, the others the companions.

#include "core/numbers/BigDouble.h"
#include "state/enums/HeroCategory.h"

namespace delve {

struct HeroConfig {
    int HeroIndex = 0;
    HeroCategory Category = HeroCategory::GroundMelee;
    int UnlockAtChunk = 0;
    BigDouble InitialCost;          // cost of the first level-up
    float MilestoneMultiplier = 0;  // read by no rule
    float CostMultiplier = 0;       // growth of the level-up cost per level
    float DamageMultiplier = 0;     // growth of damage per level
    BigDouble InitialDamage;        // damage at level 1
};

}  // namespace delve
