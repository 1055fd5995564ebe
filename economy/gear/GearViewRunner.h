#pragma once
// The texts a gear card, the gear info popup and the bundle offer show about one gear: its
// localised name and description, the chunk from which its set is shown, its boosts as
// attribute lines (an uncrafted gear shows what it will have at level 1), what one more level
// adds, what a bundle of levels would add, and whether the card is visible.

#include <string>

#include "economy/balance/CraftingRequirement.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/tables/gear/GearBoostStruct.h"

namespace delve {

class GearViewRunner {
public:
    explicit GearViewRunner(int gear);
    GearViewRunner(const GearViewRunner&) = delete;
    GearViewRunner& operator=(const GearViewRunner&) = delete;

    const int GearIndex;
    std::string LocalizedName;
    std::string LocalizedDesc;
    std::string LocalizedChunkLevelRequirement;
    rx::ReadOnlyReactiveProperty<std::string> Boost1Text;
    rx::ReadOnlyReactiveProperty<std::string> Boost2Text;
    std::string Boost1Step;
    std::string Boost2Step;
    rx::ReadOnlyReactiveProperty<bool> Show;
    rx::ReadOnlyReactiveProperty<bool> ShowPrestige;
    // The levels a bundle offer grants; set by the offer screen.
    rx::ReactiveProperty<int> BundleBuyAmount{0};
    rx::ReadOnlyReactiveProperty<std::string> BundleBoost1;
    rx::ReadOnlyReactiveProperty<std::string> BundleBoost2;
    // What the next level costs, as "60 Grass, 30 Stone" (the materials it needs, in material
    // order); empty at the maximum level, where nothing more can be bought.
    rx::ReadOnlyReactiveProperty<std::string> UpgradeRequirementText;

    // What a bundle of `boostAmount` levels is worth: for an uncrafted gear (`initial`) the boost
    // at that level; else the seconds it adds (time kinds) or its increase as a multiplier.
    [[nodiscard]] static float GetBonusAmount(const GearBoostStruct& boost, int boostAmount,
                                              bool initial);
    [[nodiscard]] static std::string GetRequirementText(const CraftingRequirement& requirement);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
