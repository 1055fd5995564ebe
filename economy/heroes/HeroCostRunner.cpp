/*
 * Keeps the price, the level count and the affordability of a hero's next upgrade up to date as
 * streams. The constructor prepares one price stream for each upgrade step, and the chosen step
 * decides which of them feeds Cost. Cost then feeds UpgradeAvailable, so it has to be built first.
 * The hero's level and the player's coins are the shared inputs, and the prices themselves come
 * from EconomyHelpers.
 */
#include "economy/heroes/HeroCostRunner.h"

#include <stdexcept>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/upgrades/UpgradeRunner.h"
#include "state/record/PlayerData.h"

namespace delve {
namespace {

rx::Observable<BigDouble> CostBonus() {
    if (CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance()) {
        return bonuses->BonusMult[static_cast<int>(BonusTypeEnum::HeroUpgradeCost)];
    }
    // CombineLatest waits for a first value from each source, so without a bonus runner a constant
    // 1 must stand in or no price would ever appear.
    return rx::Observable<BigDouble>::Return(BigDouble(1.0));
}

rx::Observable<UpgradeEnum> Step() {
    if (UpgradeRunner* upgrades = UpgradeRunner::Instance()) return upgrades->UpgradeStep;
    return rx::Observable<UpgradeEnum>::Return(UpgradeEnum::One);
}

// Level 7 gives 3 and level 19 gives 1. A level already on a tenth gives a full 10, never 0, so
// level 20 leads to 30.
int LevelsToNextTenth(int level) {
    return 10 - level % 10;
}

}  // namespace

DELVE_PROPERTY_CLASS(HeroCostRunner, Cost, UpgradeAvailable, LevelsToUpgrade);

HeroCostRunner::HeroCostRunner(int hero) : HeroIndex(hero) {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    m_heroRunner = team != nullptr ? team->GetOrCreateHeroRunner(hero) : nullptr;
    // The streams below read the hero runner's properties directly, so construction cannot go on
    // without it.
    if (m_heroRunner == nullptr) {
        throw std::out_of_range("A cost runner needs the team's hero " + std::to_string(hero));
    }
    const rx::ReactiveProperty<int>& level = m_heroRunner->Level;
    const rx::ReactiveProperty<BigDouble>& coins = PlayerData::Instance().Coins;

    // The bonus value is ignored in these three lambdas; it is combined only so that a change of
    // the bonus calculates the price again.
    auto one = rx::CombineLatest(level, CostBonus(), [hero](int l, const BigDouble&) {
        return EconomyHelpers::Current().GetUpgradeCost(hero, l);
    });
    auto ten = rx::CombineLatest(level, CostBonus(), [hero](int l, const BigDouble&) {
        return EconomyHelpers::Current().GetUpgradeCostRepeat(hero, l, LevelsToNextTenth(l));
    });
    // Coins are an input only here among the prices, because the number of levels bought depends
    // on what the player can pay.
    auto max = rx::CombineLatest(level, coins, CostBonus(),
                                 [hero](int l, const BigDouble& c, const BigDouble&) {
                                     return EconomyHelpers::Current().GetUpgradeMaxCost(hero, l, c);
                                 });
    // Select yields a stream for each step and Switch follows just the latest one, so a price from
    // a step no longer chosen cannot overwrite Cost.
    Cost = Step()
               .Select([one, ten, max](UpgradeEnum step) -> rx::Observable<BigDouble> {
                   if (step == UpgradeEnum::Max) return max;
                   if (step == UpgradeEnum::Ten) return ten;
                   return one;
               })
               .Switch()
               .Select([](const BigDouble& cost) {
                   // A calculated price of 0.4 becomes 1. The floor is applied before Cost is
                   // stored, so UpgradeAvailable compares coins with the raised price.
                   return cost < BigDouble(1.0) ? BigDouble(1.0) : cost;
               })
               .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(Cost.AsDisposable());
    LevelsToUpgrade =
        rx::CombineLatest(Step(), coins, level,
                          [hero](UpgradeEnum step, const BigDouble& c, int l) {
                              if (step == UpgradeEnum::Max) {
                                  return EconomyHelpers::Current().GetUpgradeMaxLevels(hero, l, c);
                              }
                              return step == UpgradeEnum::Ten ? LevelsToNextTenth(l) : 1;
                          })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(LevelsToUpgrade.AsDisposable());
    // Having exactly the price is enough, but a hero not yet found stays unavailable however many
    // coins there are.
    UpgradeAvailable = rx::CombineLatest(Cost, coins, m_heroRunner->Found,
                                         [](const BigDouble& cost, const BigDouble& c, bool found) {
                                             return cost <= c && found;
                                         })
                           .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(UpgradeAvailable.AsDisposable());
}

}  // namespace delve
