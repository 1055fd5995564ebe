#pragma once
// Finds or creates the saved record of a gear in the player record.

#include "state/record/GearState.h"

namespace delve {

class GearStateFactory {
public:
    // Grows the saved list with new records (level 0) up to the index; a negative index throws.
    static GearState& GetOrCreateGearState(int gear);
};

}  // namespace delve
