#pragma once
// One perk of one hero as its card shows it: whether the hero's level has unlocked it, the level
// that does, and its localised title and description.

#include <string>

#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/BonusTypeEnum.h"

namespace delve {

class PerkRunner {
public:
    // Perk `perkIndex` of hero `heroIndex`, unlocked while the hero's unlocked perk count is above
    // the index.
    PerkRunner(int perkIndex, int heroIndex,
               const rx::ReadOnlyReactiveProperty<int>& unlockedPerkCount);
    PerkRunner(const PerkRunner&) = delete;
    PerkRunner& operator=(const PerkRunner&) = delete;

    const int PerkIndex;
    const int HeroIndex;
    rx::ReadOnlyReactiveProperty<bool> Unlocked;
    rx::ReactiveProperty<int> AtLevel{0};
    rx::ReactiveProperty<std::string> LocalizedTitle{std::string()};
    rx::ReactiveProperty<std::string> LocalizedDesc{std::string()};

    // The text key of a perk title of a bonus kind: "Perk." + member name + ".Title".
    [[nodiscard]] static std::string TitleKey(BonusTypeEnum bonusType);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
