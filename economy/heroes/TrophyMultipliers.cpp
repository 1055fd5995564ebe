/*
 * Builds one shared set of factors on the first call of Instance and resets it in place, through
 * the same properties that others subscribe to.
 */
#include "economy/heroes/TrophyMultipliers.h"

namespace delve {

TrophyMultipliers& TrophyMultipliers::Instance() {
    static TrophyMultipliers multipliers;
    return multipliers;
}

void TrophyMultipliers::Reset() {
    Hero.Value(BigDouble(1.0));
    Companion.Value(BigDouble(1.0));
    All.Value(BigDouble(1.0));
}

}  // namespace delve
