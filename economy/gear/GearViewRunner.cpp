/*
 * Turns one gear's runner and configuration into the texts and flags a screen binds to. The
 * constructor does the wiring: fixed texts are looked up once, while values that depend on level,
 * boost amount, bundle size or the number of visible sets are derived streams that recompute
 * themselves. The derived streams are handed to the scene subscriptions, which end them. The
 * static helpers do the arithmetic and the cost list for those streams, and the registration at
 * the end exposes the results by name. The gear collection must exist before a view is made; the
 * set collection may be absent.
 */
#include "economy/gear/GearViewRunner.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/config/EnumNames.h"
#include "core/localisation/LocalizationService.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearSetCollectionRunner.h"
#include "state/enums/BlockType.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

// A key without a text gives an empty string, so a missing translation leaves a blank instead of
// failing.
std::string TextOf(const std::string& key, std::initializer_list<std::string> args = {}) {
    return LocalizationService::Instance().Text(key, args).value_or(std::string());
}

// Falls back to 0 when the table is not loaded or has no row for the set, so the requirement text
// is still built, with a 0 in it.
int ChunkUnlockLevelOf(int set) {
    const auto& rows = Economies::Instance().GearSets();
    if (set < 0 || !rows || static_cast<std::size_t>(set) >= rows->size()) return 0;
    return (*rows)[static_cast<std::size_t>(set)].ChunkUnlockLevel;
}

}  // namespace

GearViewRunner::GearViewRunner(int gear) : GearIndex(gear) {
    GearCollectionRunner* collection = GearCollectionRunner::Instance();
    if (collection == nullptr) throw std::logic_error("A gear view needs the gear collection");
    GearRunner& runner = collection->GetOrCreateGearRunner(gear);
    const std::string index = std::to_string(gear);
    LocalizedName = TextOf("Gear.Name." + index);
    LocalizedDesc = TextOf("Gear.Name.Desc." + index);
    LocalizedChunkLevelRequirement =
        TextOf("Prestige.ChunkLevelRequirement",
               {std::to_string(ChunkUnlockLevelOf(gear / GearRunner::GearsPerSet))});
    // Registers a property for disposal and passes it on, so that making a stream and owning it
    // stay in one expression. A stream made below without it would not be ended by
    // m_subscriptions.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };
    // The projection keeps its own copy of the boost, since it still runs after the constructor's
    // locals are gone. The level is combined in so that crafting the gear switches the line from
    // the configured base amount to the live one.
    auto line = [&runner](const GearBoostStruct& boost,
                          const rx::ReadOnlyReactiveProperty<float>& amount) {
        return rx::CombineLatest(amount, runner.Level,
                                 [boost](float current, int level) {
                                     const float v = level <= 0 ? boost.Mult.Amount : current;
                                     return BonusTypeHelper::GetAttributeText(boost.Mult.BonusType,
                                                                              v);
                                 })
            .DistinctUntilChanged()
            .ToReadOnlyReactiveProperty();
    };
    const GearBoostStruct boost1 = runner.Config.Boost1;
    const GearBoostStruct boost2 = runner.Config.Boost2;
    Boost1Text = own(line(boost1, runner.Boost1Amount));
    Boost2Text = own(line(boost2, runner.Boost2Amount));
    Boost1Step = BonusTypeHelper::GetStepText(boost1.Mult.BonusType, boost1.LevelUpAmount);
    Boost2Step = BonusTypeHelper::GetStepText(boost2.Mult.BonusType, boost2.LevelUpAmount);
    // Integer division groups the gears: with three per set, gears 6, 7 and 8 all give set 2.
    const int set = gear / GearRunner::GearsPerSet;
    // Stays at 0 without a set collection, which keeps the card hidden, as no set index is below
    // 0.
    rx::Observable<int> shown = rx::Observable<int>::Return(0);
    if (GearSetCollectionRunner* sets = GearSetCollectionRunner::Instance()) {
        shown = sets->MaxSetsToShow;
    }
    // Set indexes start at 0, so set 2 appears once the count reaches 3.
    Show = own(shown.Select([set](int count) { return set < count; })
                   .DistinctUntilChanged()
                   .ToReadOnlyReactiveProperty());
    // Built from Show, so Show has to be assigned first.
    ShowPrestige = own(rx::CombineLatest(Show, runner.UpgradeAfterPrestigeAvailable,
                                         [](bool show, bool after) { return show && after; })
                           .DistinctUntilChanged()
                           .ToReadOnlyReactiveProperty());
    // Recomputes when the offer changes its amount or the gear changes its level; level 0 selects
    // the formula for an uncrafted gear.
    auto bundle = [this, &runner](const GearBoostStruct& boost) {
        return rx::CombineLatest(BundleBuyAmount, runner.Level,
                                 [boost](int n, int level) {
                                     return BonusTypeHelper::GetAttributeText(
                                         boost.Mult.BonusType,
                                         GetBonusAmount(boost, n, level == 0));
                                 })
            .DistinctUntilChanged()
            .ToReadOnlyReactiveProperty();
    };
    BundleBoost1 = own(bundle(boost1));
    BundleBoost2 = own(bundle(boost2));
    // The maximum level blanks the text even if the requirement stream still holds a cost.
    UpgradeRequirementText =
        own(rx::CombineLatest(runner.UpgradeRequirement, runner.MaxLevelReached,
                              [](const CraftingRequirement& requirement, bool atMax) {
                                  return atMax ? std::string() : GetRequirementText(requirement);
                              })
                .DistinctUntilChanged()
                .ToReadOnlyReactiveProperty());
}

// The index into Resources doubles as the BlockType value, so the two must keep the same order.
std::string GearViewRunner::GetRequirementText(const CraftingRequirement& requirement) {
    std::string text;
    for (int t = 0; t < CraftingRequirement::kCount; ++t) {
        const std::int64_t amount = requirement.Resources[static_cast<std::size_t>(t)];
        if (amount <= 0) continue;
        // Depends on the text built so far and not on the index, so skipped materials leave no
        // stray comma.
        if (!text.empty()) text += ", ";
        // The material's name in the player's language, its member name without a text.
        const std::string name = ToString(static_cast<BlockType>(t));
        text += std::to_string(amount) + " " +
                LocalizationService::Instance().TextOr("Material." + name, name);
    }
    return text;
}

float GearViewRunner::GetBonusAmount(const GearBoostStruct& boost, int boostAmount, bool initial) {
    const auto n = static_cast<float>(boostAmount);
    if (initial) return boost.LevelUpAmount * (n - 1.0f) + boost.Mult.Amount;
    if (BonusTypeHelper::IsTimeType(boost.Mult.BonusType)) return boost.LevelUpAmount * n;
    return boost.LevelUpAmount * n + 1.0f;
}

}  // namespace delve

namespace delve {
namespace {

// A text fixed when the view runner is made, as a bindable value.
template <std::string GearViewRunner::*Member>
rx::ReadOnlyReactiveProperty<std::string> Fixed(const GearViewRunner& view) {
    // Wraps a plain string member so that it registers in the same form as the streams.
    return rx::ReadOnlyReactiveProperty<std::string>(view.*Member);
}

}  // namespace

// The variable exists so that its initialiser runs the registration during static initialisation.
// Names and members are paired by hand here, so a renamed member keeps its old binding name until
// the string is changed too.
[[maybe_unused]] static const bool kGearViewRunnerFields =
    PropertyClassRegistry::Instance()
        .Register<GearViewRunner>("GearViewRunner")
        .Field("LocalizedName", &Fixed<&GearViewRunner::LocalizedName>)
        .Field("LocalizedDesc", &Fixed<&GearViewRunner::LocalizedDesc>)
        .Field("LocalizedChunkLevelRequirement",
               &Fixed<&GearViewRunner::LocalizedChunkLevelRequirement>)
        .Field("Boost1Step", &Fixed<&GearViewRunner::Boost1Step>)
        .Field("Boost2Step", &Fixed<&GearViewRunner::Boost2Step>)
        .Field("Boost1Text", &GearViewRunner::Boost1Text)
        .Field("Boost2Text", &GearViewRunner::Boost2Text)
        .Field("Show", &GearViewRunner::Show)
        .Field("ShowPrestige", &GearViewRunner::ShowPrestige)
        .Field("BundleBuyAmount", &GearViewRunner::BundleBuyAmount)
        .Field("BundleBoost1", &GearViewRunner::BundleBoost1)
        .Field("BundleBoost2", &GearViewRunner::BundleBoost2)
        .Field("UpgradeRequirementText", &GearViewRunner::UpgradeRequirementText)
        .Done();
}  // namespace delve
