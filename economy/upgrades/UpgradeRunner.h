#pragma once
// Carries out the level-ups the player buys: a hero level-up paid in coins (the levels of the
// chosen step, counted before the coins are taken), and the main hero back to level 1 when a
// prestige restarts the run. It holds the upgrade step of the hero buttons (not saved: every
// load of the scene starts at One). The gear level-ups join here with the gear.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/prestige/PrestigeOrder.h"
#include "economy/upgrades/UpgradeEnum.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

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
    // The main hero back to level 1.
    void ResetUpgrades();

    // Resets the upgrades at every PrestigeInit of the scene's prestige sequence.
    void PostInit();
    void ListenToPrestige(const rx::Observable<PrestigeOrder>& phases);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
