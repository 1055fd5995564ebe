/*
 * Derives a gear's prices, affordability flags and boost values from its saved level through a
 * chain of reactive properties. The constructor fetches the table row and the saved state, then
 * wires the chain, so a change of level, gems or blocks flows through without further calls. Later
 * properties are built from earlier ones, which makes the order of the assignments matter. The
 * subscriptions and the derived properties are collected in m_subscriptions. Two side effects hang
 * on the same level: the analytics report and the lifetime count of crafted gears.
 */
#include "economy/gear/GearRunner.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/gear/AfterPrestigeFundCollector.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearStateFactory.h"
#include "platform/io/Log.h"
#include "services/analytics/GameAnalytics.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

// Runs in the constructor's initializer list before the saved state is requested, so an index
// without a row throws before GetOrCreateGearState is reached. The negative test comes first
// because the cast to size_t would turn -1 into a huge number.
GearConfig ConfigOf(int gear) {
    const auto& rows = Economies::Instance().Gears();
    if (gear < 0 || !rows || static_cast<std::size_t>(gear) >= rows->size()) {
        throw std::out_of_range("\"gears\" has no row " + std::to_string(gear));
    }
    return (*rows)[static_cast<std::size_t>(gear)];
}

// The missing-helpers check stands outside the try block: without the helpers construction fails,
// while a level without a price yields a requirement that can still be compared.
CraftingRequirement CostOf(int gear, int level) {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (helpers == nullptr) throw std::logic_error("A gear needs the economy helpers");
    try {
        return helpers->GetGearUpgradeCost(gear, level);
    } catch (const std::out_of_range& e) {
        // A level past the crafting tables (granted past the maximum, or a tampered save) has
        // no price: nothing can pay for it.
        io::Log::Warning("Gear " + std::to_string(gear) + " at level " + std::to_string(level) +
                         " has no upgrade price: " + e.what());
        CraftingRequirement unpayable;
        unpayable.Resources.fill(INT64_MAX);
        return unpayable;
    }
}

// The source is chosen once, while a runner is being constructed. A collector created afterwards
// does not change what an existing runner listens to.
rx::Observable<CraftingRequirement> AfterPrestigeBlocks() {
    // Without the previews, the banked amounts are what a prestige would leave.
    if (AfterPrestigeFundCollector::Instance() == nullptr) {
        return GearCollectionRunner::CreateBlocksObservable();
    }
    return GearCollectionRunner::CreateAfterPrestigeBlocksObservable();
}

}  // namespace

GearRunner::GearRunner(int gear)
    : GearIndex(gear),
      Config(ConfigOf(gear)),
      Level(GearStateFactory::GetOrCreateGearState(gear).Level) {
    PlayerData& data = PlayerData::Instance();
    // Registers a property for disposal and hands it back, so creation, ownership and assignment
    // stay in one expression.
    auto own = [this](auto property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };

    // Each later level is reported to analytics as an upgrade.
    m_subscriptions.Add(Level.Skip(1).Subscribe([gear](int level) {
        // Skip(1) drops the level present at subscription, so loading a save reports no upgrade.
        GameAnalytics::Instance().GearUpgraded.OnNext(GameAnalytics::UpgradedGear{level, gear});
    }));

    SalvageRelicAmount =
        own(Level.Select([gear](int level) { return GetSalvageAmount(gear, level); })
                .ToReadOnlyReactiveProperty());
    // Built on SalvageRelicAmount, and itself an input of SalvageAvailable below, so these three
    // must be assigned in this order.
    SalvageGemCost = own(SalvageRelicAmount
                             .Select([](const BigDouble& relics) {
                                 return EconomyHelpers::SalvageRelicsToGems().Evaluate(relics);
                             })
                             .ToReadOnlyReactiveProperty());
    Unlocked = own(Level.Select([](int level) { return level > GearState::LockedLevel; })
                       .ToReadOnlyReactiveProperty());
    // Gears loaded as crafted only start the pairs; each later crafting counts once.
    m_subscriptions.Add(Unlocked.Pairwise().Subscribe([](const rx::Pair<bool>& p) {
        // Only the step from locked to unlocked counts. Going from level 0 to 1 adds one, 1 to 2
        // adds nothing, and a gear that returned to 0 and was crafted again would add another.
        if (!p.Previous && p.Current) {
            PlayerData& record = PlayerData::Instance();
            record.LifetimeGears.Value(record.LifetimeGears.Value() + 1);
        }
    }));
    SalvageAvailable =
        own(rx::CombineLatest(data.Gems, SalvageGemCost, [](std::int32_t gems, int cost) {
                return gems >= cost;
            }).ToReadOnlyReactiveProperty());
    UpgradeRequirement = own(Level.Select([gear](int level) { return CostOf(gear, level); })
                                 .ToReadOnlyReactiveProperty());
    // Copied into a local so that the lambda holds the number itself and no pointer to the runner.
    const int maxLevel = Config.MaxLevel;
    MaxLevelReached = own(Level.Select([maxLevel](int level) { return level >= maxLevel; })
                              .ToReadOnlyReactiveProperty());
    // Shared by the check on the banked blocks and the one on the after-prestige blocks, so both
    // turn false at the maximum level however much is banked.
    auto affordable = [](const CraftingRequirement& have, const CraftingRequirement& need,
                         bool atMax) { return !atMax && have.Satisfies(need); };
    UpgradeAvailable = own(rx::CombineLatest(GearCollectionRunner::CreateBlocksObservable(),
                                             UpgradeRequirement, MaxLevelReached, affordable)
                               .DistinctUntilChanged()
                               .ToReadOnlyReactiveProperty());
    // Recomputed when either the blocks or the requirement change, so gathering materials can
    // change the gem price without a level-up. The helpers are looked up on each evaluation, and
    // the cost is 0 while they do not exist.
    UpgradeGemCost =
        own(rx::CombineLatest(GearCollectionRunner::CreateBlocksObservable(), UpgradeRequirement,
                              [](const CraftingRequirement& have, const CraftingRequirement& need) {
                                  const EconomyHelpers* helpers = EconomyHelpers::Instance();
                                  return helpers ? helpers->GetCraftingGemCost(have, need) : 0;
                              })
                .DistinctUntilChanged()
                .ToReadOnlyReactiveProperty());
    UpgradeAvailableWithGems =
        own(rx::CombineLatest(UpgradeGemCost, data.Gems,
                              [](int cost, std::int32_t gems) { return gems >= cost; })
                .DistinctUntilChanged()
                .ToReadOnlyReactiveProperty());
    UpgradeAfterPrestigeAvailable = own(
        rx::CombineLatest(AfterPrestigeBlocks(), UpgradeRequirement, MaxLevelReached, affordable)
            .DistinctUntilChanged()
            .ToReadOnlyReactiveProperty());
    const GearBoostStruct boost1 = Config.Boost1;
    const GearBoostStruct boost2 = Config.Boost2;
    Boost1Amount = own(Level.Select([boost1](int level) { return GetBoostAmount(boost1, level); })
                           .ToReadOnlyReactiveProperty());
    Boost2Amount = own(Level.Select([boost2](int level) { return GetBoostAmount(boost2, level); })
                           .ToReadOnlyReactiveProperty());
}

// Both arguments are ignored: a gear salvages for one relic at any level, so SalvageGemCost is the
// gem price of a single relic.
BigDouble GearRunner::GetSalvageAmount(int, int) {
    return BigDouble(1.0);
}

// An uncrafted gear gets the kind's origin value, not zero. From level 1 the growth starts at
// nothing: with Amount 2 and LevelUpAmount 0.5, level 1 gives 2 and level 4 gives 0.5 x 3 + 2 =
// 3.5.
float GearRunner::GetBoostAmount(const GearBoostStruct& boost, int level) {
    if (level <= 0) return BonusTypeHelper::GetOrigin(boost.Mult.BonusType);
    return boost.LevelUpAmount * static_cast<float>(level - 1) + boost.Mult.Amount;
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(GearRunner, Level, Unlocked, MaxLevelReached, UpgradeAvailable, UpgradeGemCost,
                     UpgradeAvailableWithGems, UpgradeAfterPrestigeAvailable, Boost1Amount,
                     Boost2Amount, SalvageRelicAmount, SalvageGemCost, SalvageAvailable);
}  // namespace delve
