#pragma once
// Carries out the level-ups the player buys: a hero level-up paid in coins (the levels of the
// chosen step, counted before the coins are taken), and the main hero back to level 1 when a
// prestige restarts the run; a gear level-up paid in banked materials or in gems, and gear
// levels granted for nothing. It holds the upgrade step of the hero buttons (not saved: every
// load of the scene starts at One).

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/upgrades/UpgradeEnum.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "state/enums/PrestigeOrder.h"

namespace delve {

class UpgradeRunner : public Singleton<UpgradeRunner> {
public:
    UpgradeRunner();

    rx::ReactiveProperty<UpgradeEnum> UpgradeStep{UpgradeEnum::One};
    // The index of a gear about to be crafted (raised from level 0).
    rx::Subject<int> GearUnlockTriggered;

    void SetUpgradeStep(UpgradeEnum step) { UpgradeStep.Value(step); }
    // Pays the hero's current cost and adds its levels; nothing when the coins are fewer.
    void UpgradeHero(int hero);
    // Pays the gear's next level from the banked materials and raises it; nothing when the
    // materials do not pay for it or the gear is at its maximum level.
    void UpgradeGear(int gear);
    // The same paid with gems: the banked materials fall by the cost but not below 0.
    void UpgradeGearWithGems(int gear);
    // Adds levels with no cost, no cap and no crafting notice (shop rewards).
    void UpgradeGearWithoutLimit(int gear, int levels);
    // Reports the gems missing for the gear's next level.
    void NotEnoughGemsForUpgrade(int gear);
    // The main hero back to level 1.
    void ResetUpgrades();

    // Resets the upgrades at every PrestigeInit of the scene's prestige sequence.
    void PostInit();
    void ListenToPrestige(const rx::Observable<PrestigeOrder>& phases);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
