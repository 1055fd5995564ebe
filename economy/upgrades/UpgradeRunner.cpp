#include "economy/upgrades/UpgradeRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/numbers/Saturating.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/wallet/FundRunner.h"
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
    if (PlayerData::Instance().Coins.Value() < costs->Cost.Value()) return;
    // Both read before paying: the payment changes what the step would buy.
    const BigDouble cost = costs->Cost.Value();
    const int levels = costs->LevelsToUpgrade.Value();
    wallet->RemoveCoins(cost);
    runner->Level.Value(saturating::Add(runner->Level.Value(), levels));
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
    m_subscriptions.Add(
        phases.Where([](PrestigeOrder p) { return p == PrestigeOrder::PrestigeInit; })
            .Subscribe([this](PrestigeOrder) { ResetUpgrades(); }));
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(UpgradeRunner);
}  // namespace delve
