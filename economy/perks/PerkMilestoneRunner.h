#pragma once
// Turns the levels of all heroes into the perk part of the 25 combined bonuses, into the main
// hero's tap-damage factor from mini milestones, and into one damage factor per hero. A perk of a
// hero counts while the hero's level in the current run is at or above the perk's level, so a
// prestige takes the perks of the run away until the levels are regained. Every mini milestone
// (each multiple of the mini-milestone step) is a plain damage factor from a repeating list; for
// companions the mini milestones that fall on a perk level are skipped.

#include <array>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/tables/cells/BonusMultConfig.h"

namespace delve {

class PerkMilestoneRunner : public Singleton<PerkMilestoneRunner> {
public:
    static constexpr int kCount = static_cast<int>(BonusTypeEnum::NumGenericBonuses);

    PerkMilestoneRunner();

    // Per generic kind, the combined perk bonus of all heroes.
    std::array<rx::ReadOnlyReactiveProperty<BigDouble>, kCount> BonusMult;
    // The mini-milestone factor of the main hero's taps.
    rx::ReadOnlyReactiveProperty<BigDouble> MiniTapDamageMult;
    // Per hero index, the damage factor from its CompanionDamage perks and mini milestones.
    std::vector<rx::ReadOnlyReactiveProperty<BigDouble>> CompanionDamageMult;

    // The product of the amounts of the hero's perks of a kind reached at `level`.
    [[nodiscard]] static BigDouble GetDamageMult(BonusTypeEnum bonusId, int heroIndex, int level);
    // The product of the mini-milestone amounts reached at `level`; for a companion
    // (isHero false) the milestones on perk levels are skipped, the list position still advances.
    [[nodiscard]] static BigDouble GetMiniDamageMult(const std::vector<BonusMultConfig>& configs,
                                                     int level, bool isHero);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
