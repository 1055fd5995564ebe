/*
 * Looks the hero up through the team at installation and again at each feeding press, and keeps
 * only the index as a member, so no pointer to a scene's runner is stored here. Buying goes to
 * UpgradeRunner, feeding straight to the hero; without the singleton it needs, a press does
 * nothing.
 */
#include "economy/heroes/HeroRunnerContext.h"

#include "core/binding/PropertyParameters.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/upgrades/UpgradeRunner.h"

namespace delve {

void HeroRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (auto index = parameters->Get<int>("HeroIndex")) m_heroIndex = *index;
    }
    Add("HeroIndex", PropertyObject::Value(m_heroIndex));
    // The index is already published at this point, so elements below can read -1 even though no
    // runner follows.
    if (m_heroIndex == -1) return;
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return;
    if (HeroRunner* hero = team->GetOrCreateHeroRunner(m_heroIndex)) {
        Add("HeroRunner", PropertyObject::Of(*hero));
        // The team refuses the same indices for all three kinds of runner, so a hero found means
        // that the other two pointers are not null.
        Add("HeroDamageRunner",
            PropertyObject::Of(*team->GetOrCreateHeroDamageRunner(m_heroIndex)));
        Add("HeroCostRunner", PropertyObject::Of(*team->GetOrCreateHeroCostRunner(m_heroIndex)));
    }
}

void HeroRunnerContext::OnHeroUpgrade() {
    if (UpgradeRunner* upgrades = UpgradeRunner::Instance()) upgrades->UpgradeHero(m_heroIndex);
}

void HeroRunnerContext::OnFeedBerry() {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (HeroRunner* hero = team != nullptr ? team->GetOrCreateHeroRunner(m_heroIndex) : nullptr) {
        hero->ConsumeBerry();
    }
}

void HeroRunnerContext::OnFeedBerries() {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (HeroRunner* hero = team != nullptr ? team->GetOrCreateHeroRunner(m_heroIndex) : nullptr) {
        hero->EvolveTiers();
    }
}

}  // namespace delve
