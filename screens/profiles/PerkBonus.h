#pragma once
// The bonus of one perk milestone: the entry at the perk's index in the hero's row of the perk
// table.

#include "state/tables/cells/BonusMultConfig.h"

namespace delve {

class PerkBonus {
public:
    PerkBonus() = delete;
    // nullptr for a hero or perk outside the table.
    [[nodiscard]] static const BonusMultConfig* Of(int heroIndex, int perkIndex);
};

}  // namespace delve
