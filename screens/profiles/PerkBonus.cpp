/*
 * Looks a bonus up in two bounds-checked steps, the hero's row and then the perk's entry, and
 * returns a pointer into the table itself, so the caller must not free it.
 */
#include "screens/profiles/PerkBonus.h"

#include "state/tables/Economies.h"

namespace delve {

const BonusMultConfig* PerkBonus::Of(int heroIndex, int perkIndex) {
    const auto& rows = Economies::Instance().PerkMilestoneConfigs();
    if (!rows || heroIndex < 0 || static_cast<std::size_t>(heroIndex) >= rows->size())
        return nullptr;
    const auto& items = (*rows)[static_cast<std::size_t>(heroIndex)].Items;
    if (perkIndex < 0 || static_cast<std::size_t>(perkIndex) >= items.size()) return nullptr;
    return &items[static_cast<std::size_t>(perkIndex)];
}

}  // namespace delve
