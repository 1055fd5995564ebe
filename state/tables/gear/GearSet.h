#pragma once
// One row of "gear_set": row s is the set of gears 3s to 3s + 2.

#include "state/tables/cells/BonusMultConfig.h"

namespace delve {

struct GearSet {
    int SetIndex = 0;
    int ChunkUnlockLevel = 0;  // lifetime chunk from which the set is shown
    BonusMultConfig Bonus;     // granted while all three gears are crafted
};

}  // namespace delve
