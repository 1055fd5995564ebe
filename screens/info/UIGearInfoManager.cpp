/*
 * Shows a gear's popup, keyed by the gear's index alone.
 */
#include "screens/info/UIGearInfoManager.h"

#include "economy/gear/GearRunner.h"

namespace delve {

void UIGearInfoManager::ShowInfo(int gearIndex) {
    // Integer division gives the set: gears 0 to GearsPerSet - 1 fall in set 0.
    Show(gearIndex, PropertyParameters{{"GearIndex", gearIndex},
                                       {"GearSetIndex", gearIndex / GearRunner::GearsPerSet}});
}

}  // namespace delve
