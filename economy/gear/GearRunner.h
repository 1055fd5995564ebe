#pragma once
// The rules of one gear as reactive values: its saved level, what the next level costs, whether
// the banked materials (or what a prestige would bank) pay for it, and the current values of its
// two boosts. Level 0 means not crafted; the first level-up crafts it. The level-ups themselves
// are UpgradeRunner's.

#include <cstdint>

#include "core/numbers/BigDouble.h"
#include "economy/balance/CraftingRequirement.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/tables/gear/GearConfig.h"

namespace delve {

class GearRunner {
public:
    static constexpr int GearsPerSet = 3;

    explicit GearRunner(int gear);
    GearRunner(const GearRunner&) = delete;
    GearRunner& operator=(const GearRunner&) = delete;

    const int GearIndex;
    const GearConfig Config;
    // The saved level itself: every change is the saved value.
    rx::ReactiveProperty<int> Level;

    rx::ReadOnlyReactiveProperty<BigDouble> SalvageRelicAmount;
    rx::ReadOnlyReactiveProperty<int> SalvageGemCost;
    rx::ReadOnlyReactiveProperty<bool> Unlocked;
    rx::ReadOnlyReactiveProperty<bool> SalvageAvailable;
    rx::ReadOnlyReactiveProperty<CraftingRequirement> UpgradeRequirement;
    rx::ReadOnlyReactiveProperty<bool> MaxLevelReached;
    rx::ReadOnlyReactiveProperty<bool> UpgradeAvailable;
    rx::ReadOnlyReactiveProperty<int> UpgradeGemCost;
    rx::ReadOnlyReactiveProperty<bool> UpgradeAvailableWithGems;
    rx::ReadOnlyReactiveProperty<bool> UpgradeAfterPrestigeAvailable;
    rx::ReadOnlyReactiveProperty<float> Boost1Amount;
    rx::ReadOnlyReactiveProperty<float> Boost2Amount;

    [[nodiscard]] int SetIndex() const { return GearIndex / GearsPerSet; }

    [[nodiscard]] static BigDouble GetSalvageAmount(int gear, int level);
    // A boost's value at a level: the kind's identity below level 1, else
    // LevelUpAmount x (level - 1) + Amount in single precision.
    [[nodiscard]] static float GetBoostAmount(const GearBoostStruct& boost, int level);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
