#include "economy/perks/PerkRunner.h"

#include <stdexcept>

#include "core/binding/PropertyClassRegistry.h"
#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "state/tables/Economies.h"

namespace delve {

DELVE_PROPERTY_CLASS(PerkRunner, Unlocked, AtLevel, LocalizedTitle, LocalizedDesc);

PerkRunner::PerkRunner(int perkIndex, int heroIndex,
                       const rx::ReadOnlyReactiveProperty<int>& unlockedPerkCount)
    : PerkIndex(perkIndex), HeroIndex(heroIndex) {
    Unlocked = unlockedPerkCount.Select([perkIndex](int count) { return perkIndex < count; })
                   .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(Unlocked.AsDisposable());

    const Economies& tables = Economies::Instance();
    const auto& levels = tables.PerkMilestones();
    const auto& rows = tables.PerkMilestoneConfigs();
    if (!levels || !rows) throw std::out_of_range("The perk table is not loaded");
    const auto p = static_cast<std::size_t>(perkIndex);
    AtLevel.Value(levels->at(p));
    const BonusMultConfig& item = rows->at(static_cast<std::size_t>(heroIndex)).Items.at(p);
    LocalizedTitle.Value(
        LocalizationService::Instance().Text(TitleKey(item.BonusType)).value_or(std::string()));
    LocalizedDesc.Value(BonusTypeHelper::GetAttributeText(item.BonusType, item.Amount));
}

std::string PerkRunner::TitleKey(BonusTypeEnum bonusType) {
    const auto name = NameOf(bonusType);
    return "Perk." + std::string(name ? *name : std::string_view()) + ".Title";
}

}  // namespace delve
