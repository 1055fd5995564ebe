/*
 * Rebuilds the hosted panel with the chosen gear's index as its parameter.
 */
#include "screens/hosts/UIGearSalvageManager.h"

namespace delve {

void UIGearSalvageManager::ShowConfirm(int gearIndex) {
    Rebuild(PropertyParameters{{"GearIndex", gearIndex}});
}

}  // namespace delve
