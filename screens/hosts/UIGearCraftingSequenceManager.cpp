/*
 * Waits for gear unlocks and rebuilds the hosted panel with the gear's index and its set's index.
 */
#include "screens/hosts/UIGearCraftingSequenceManager.h"

#include "economy/gear/GearRunner.h"
#include "economy/upgrades/UpgradeRunner.h"

namespace delve {

void UIGearCraftingSequenceManager::Start() {
    UpgradeRunner* upgrades = UpgradeRunner::Instance();
    if (upgrades == nullptr) return;
    m_subscriptions.Add(
        upgrades->GearUnlockTriggered.Subscribe([this](const int& gear) { SetupPanel(gear); }));
}

void UIGearCraftingSequenceManager::SetupPanel(int gearIndex) {
    // Integer division gives the set: with four gears per set, say, gear 9 falls in set 2.
    Rebuild(PropertyParameters{{"GearIndex", gearIndex},
                               {"GearSetIndex", gearIndex / GearRunner::GearsPerSet}});
}

}  // namespace delve
