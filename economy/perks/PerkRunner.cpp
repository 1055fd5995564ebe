/*
 * Fills one perk card and keeps its unlocked flag live. The constructor derives the flag from the
 * hero's stream of unlocked perk counts, then reads level, bonus kind and amount from the
 * milestone tables and turns the last two into localised texts. Level and texts are written once
 * here, so a later change of language does not reach an existing object.
 */
#include "economy/perks/PerkRunner.h"

#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "platform/io/Log.h"
#include "state/tables/Economies.h"

namespace delve {

DELVE_PROPERTY_CLASS(PerkRunner, Unlocked, AtLevel, LocalizedTitle, LocalizedDesc);

PerkRunner::PerkRunner(int perkIndex, int heroIndex,
                       const rx::ReadOnlyReactiveProperty<int>& unlockedPerkCount)
    : PerkIndex(perkIndex), HeroIndex(heroIndex) {
    // A count of 3 unlocks the indices 0, 1 and 2. This is wired before the table lookup, so even
    // an empty card follows the count.
    Unlocked = unlockedPerkCount.Select([perkIndex](int count) { return perkIndex < count; })
                   .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(Unlocked.AsDisposable());

    const Economies& tables = Economies::Instance();
    const auto& levels = tables.PerkMilestones();
    const auto& rows = tables.PerkMilestoneConfigs();
    const auto p = static_cast<std::size_t>(perkIndex);
    const auto h = static_cast<std::size_t>(heroIndex);
    // A perk the table does not hold shows as an empty card with no level.
    if (!levels || !rows || perkIndex < 0 || heroIndex < 0 || p >= levels->size() ||
        h >= rows->size() || p >= (*rows)[h].Items.size()) {
        io::Log::Warning("No perk " + std::to_string(perkIndex) + " of hero " +
                         std::to_string(heroIndex) + " in \"perk_milestones\": an empty card");
        AtLevel.Value(EconomyHelpers::kNoLevel);
        return;
    }
    // The level depends on the perk index alone and is shared by all heroes, while kind and amount
    // are looked up per hero.
    AtLevel.Value((*levels)[p]);
    const BonusMultConfig& item = (*rows)[h].Items[p];
    LocalizedTitle.Value(
        LocalizationService::Instance().Text(TitleKey(item.BonusType)).value_or(std::string()));
    LocalizedDesc.Value(BonusTypeHelper::GetAttributeText(item.BonusType, item.Amount));
}

// A kind without a name gives the key "Perk..Title" instead of failing.
std::string PerkRunner::TitleKey(BonusTypeEnum bonusType) {
    const auto name = NameOf(bonusType);
    return "Perk." + std::string(name ? *name : std::string_view()) + ".Title";
}

}  // namespace delve
