/*
 * Spends coins, materials or gems on levels. The hero path reads cost and level count from the
 * hero's cost runner; the gear paths share the file's helpers, which find the gear runner, copy
 * the banked materials and work out a gem price. Payment goes through FundRunner, and the level
 * rises after it. PostInit ties the main hero's reset to the start of a prestige.
 */
#include "economy/upgrades/UpgradeRunner.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"

namespace delve {

UpgradeRunner::UpgradeRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

void UpgradeRunner::UpgradeHero(int hero) {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    FundRunner* wallet = FundRunner::Instance();
    if (team == nullptr || wallet == nullptr) return;
    HeroCostRunner* costs = team->GetOrCreateHeroCostRunner(hero);
    HeroRunner* runner = team->GetOrCreateHeroRunner(hero);
    if (costs == nullptr || runner == nullptr) return;
    // Coins still pending in the wallet do not count here: 100 held with 20 pending cannot pay a
    // cost of 110 until the wallet's next flush.
    if (PlayerData::Instance().Coins.Value() < costs->Cost.Value()) return;
    // Both read before paying: the payment changes what the step would buy.
    const BigDouble cost = costs->Cost.Value();
    const int levels = costs->LevelsToUpgrade.Value();
    wallet->RemoveCoins(cost);
    // Writing the level can set off its listeners, so it comes last, with the coins already taken.
    runner->Level.Value(engine::SaturatingAdd(runner->Level.Value(), levels));
}

namespace {

// Turns a gear index into its runner; an index outside the gear table gives nullptr and does not
// reach GetOrCreateGearRunner.
GearRunner* GearOf(int gear) {
    GearCollectionRunner* collection = GearCollectionRunner::Instance();
    if (collection == nullptr || gear < 0 || gear >= GearCollectionRunner::GearCount()) {
        return nullptr;
    }
    return &collection->GetOrCreateGearRunner(gear);
}

CraftingRequirement Banked() {
    CraftingRequirement have;
    const auto& banked = PlayerData::Instance().BlocksCollected;
    // Stops at the shorter of the two lists; entries of the copy beyond the bank keep their
    // initial value.
    for (std::size_t t = 0; t < banked.size() && t < have.Resources.size(); ++t) {
        have.Resources[t] = banked[t].Value();
    }
    return have;
}

int GemCostOf(const GearRunner& runner) {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (helpers == nullptr) return 0;
    return helpers->GetCraftingGemCost(
        Banked(), helpers->GetGearUpgradeCost(runner.GearIndex, runner.Level.Value()));
}

// What a price takes from the banked materials: a negative amount (the relic price of a
// crafting without a relic start is -1) takes nothing rather than adding to the bank.
CraftingRequirement Payable(CraftingRequirement cost) {
    for (std::int64_t& amount : cost.Resources) amount = std::max<std::int64_t>(0, amount);
    return cost;
}

void ShowNotEnoughGems() {
    if (BindingManager* registry = BindingManager::Instance()) {
        if (engine::GameObject* overlay = registry->NotEnoughGemsOverlay.Get()) {
            overlay->SetActive(true);
        }
    }
}

}  // namespace

void UpgradeRunner::UpgradeGear(int gear) {
    GearRunner* runner = GearOf(gear);
    FundRunner* wallet = FundRunner::Instance();
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (runner == nullptr || wallet == nullptr || helpers == nullptr) return;
    // RemoveFromFunds takes the price without a floor, so this test is what keeps the bank from
    // falling below 0.
    if (!runner->UpgradeAvailable.Value() || runner->MaxLevelReached.Value()) return;
    const int level = runner->Level.Value();
    if (level == GearState::LockedLevel) GearUnlockTriggered.OnNext(runner->GearIndex);
    // Priced at the level held before the raise; Payable keeps a relic price of -1 from adding a
    // relic to the bank.
    wallet->RemoveFromFunds(Payable(helpers->GetGearUpgradeCost(runner->GearIndex, level)));
    runner->Level.Value(engine::SaturatingAdd(level, 1));
}

void UpgradeRunner::UpgradeGearWithGems(int gear) {
    GearRunner* runner = GearOf(gear);
    FundRunner* wallet = FundRunner::Instance();
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (runner == nullptr || wallet == nullptr || helpers == nullptr) return;
    const int level = runner->Level.Value();
    const CraftingRequirement cost = helpers->GetGearUpgradeCost(runner->GearIndex, level);
    if (runner->MaxLevelReached.Value()) return;
    if (level == GearState::LockedLevel) GearUnlockTriggered.OnNext(runner->GearIndex);
    // Priced from the bank as it stands, before the materials below are taken from it.
    const int gems = helpers->GetCraftingGemCost(Banked(), cost);
    // With too few gems the shortfall goes out and the overlay opens, while bank, gems and level
    // stay as they were.
    if (PlayerData::Instance().Gems.Value() < gems) {
        NotEnoughGemsForUpgrade(gear);
        ShowNotEnoughGems();
        return;
    }
    // The bank gives what it has: a price of 50 against 30 banked leaves 0, and the gems stand in
    // for the rest.
    wallet->RemoveFromFundsOrZero(Payable(cost));
    wallet->RemoveGems(gems, "gear_" + std::to_string(runner->GearIndex), "gears");
    runner->Level.Value(engine::SaturatingAdd(level, 1));
}

void UpgradeRunner::UpgradeGearWithoutLimit(int gear, int levels) {
    if (GearRunner* runner = GearOf(gear)) {
        runner->Level.Value(engine::SaturatingAdd(runner->Level.Value(), levels));
    }
}

void UpgradeRunner::NotEnoughGemsForUpgrade(int gear) {
    GearRunner* runner = GearOf(gear);
    FundRunner* wallet = FundRunner::Instance();
    if (runner == nullptr || wallet == nullptr) return;
    // Widened to 64 bits before subtracting, so the difference itself cannot overflow. A price of
    // 120 gems against 45 held reports 75.
    const std::int64_t missing =
        static_cast<std::int64_t>(GemCostOf(*runner)) - PlayerData::Instance().Gems.Value();
    // The gem offer listens to the wallet's shortfall stream.
    wallet->NotEnoughGems.OnNext(static_cast<std::int32_t>(missing));
}

void UpgradeRunner::ResetUpgrades() {
    if (HeroTeamRunner* team = HeroTeamRunner::Instance()) {
        if (HeroRunner* main = team->GetOrCreateHeroRunner(0)) main->Level.Value(1);
    }
}

void UpgradeRunner::PostInit() {
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        ListenToPrestige(prestige->PrestigeTriggered);
    }
}

void UpgradeRunner::ListenToPrestige(const rx::Observable<PrestigeOrder>& phases) {
    // The filter lets one phase through, so the reset does not repeat at the later phases of the
    // same prestige.
    m_subscriptions.Add(
        phases.Where([](PrestigeOrder p) { return p == PrestigeOrder::PrestigeInit; })
            .Subscribe([this](PrestigeOrder) { ResetUpgrades(); }));
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(UpgradeRunner);
}  // namespace delve
