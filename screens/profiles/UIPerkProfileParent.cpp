/*
 * Names the picture after the kind of bonus, so perks with the same bonus type share one picture.
 */
#include "screens/profiles/UIPerkProfileParent.h"

#include "economy/heroes/HeroRunner.h"
#include "economy/perks/PerkRunner.h"
#include "screens/profiles/PerkBonus.h"

namespace delve {

std::optional<std::string> UIPerkProfileParent::ProfilePath() const {
    const HeroRunner* hero = Context<HeroRunner>("HeroRunner");
    const PerkRunner* perk = Context<PerkRunner>("PerkRunner");
    // Both runners are needed, because a perk index has a meaning only within its hero's row.
    if (hero == nullptr || perk == nullptr) return std::nullopt;
    const BonusMultConfig* bonus = PerkBonus::Of(hero->HeroIndex, perk->PerkIndex);
    if (bonus == nullptr) return std::nullopt;
    return Prefix() + ToString(bonus->BonusType);
}

}  // namespace delve
