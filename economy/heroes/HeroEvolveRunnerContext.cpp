/*
 * Resolves the hero index to a runner, wraps a copy of its state in a shared HeroEvolveRunner and
 * passes button presses on to that copy, not to the hero.
 */
#include "economy/heroes/HeroEvolveRunnerContext.h"

#include "core/binding/PropertyParameters.h"
#include "economy/heroes/HeroEvolveRunner.h"
#include "economy/heroes/HeroTeamRunner.h"

namespace delve {

void HeroEvolveRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (auto index = parameters->Get<int>("HeroIndex")) m_heroIndex = *index;
    }
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    HeroRunner* hero = team != nullptr ? team->GetOrCreateHeroRunner(m_heroIndex) : nullptr;
    // With no team or an index outside the table nothing is added, and EvolveRunner stays as it
    // was.
    if (hero == nullptr) return;
    EvolveRunner = std::make_shared<HeroEvolveRunner>(*hero);
    Add("HeroEvolveRunner", PropertyObject::Shared(EvolveRunner));
}

void HeroEvolveRunnerContext::OnAnimate() {
    if (EvolveRunner) EvolveRunner->Animate();
}

}  // namespace delve
