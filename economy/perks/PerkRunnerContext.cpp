/*
 * Ties a perk card to the hero card above it: installing publishes that hero's perk runner for the
 * card's index, and the button opens the popup for the same pair. Both look the hero up through
 * the property manager when they run, and no hero pointer is stored between them.
 */
#include "economy/perks/PerkRunnerContext.h"

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "economy/common/ScreenCalls.h"
#include "economy/heroes/HeroRunner.h"
#include "platform/io/Log.h"

namespace delve {

void PerkRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        // Read before the lookup below, which needs the final index; without the parameter the
        // member keeps its value.
        if (auto index = parameters->Get<int>("PerkIndex")) m_perkIndex = *index;
    }
    PropertyManager* properties = PropertyManager::Instance();
    if (properties == nullptr) return;
    HeroRunner* hero = properties->GetContext("HeroRunner", gameObject()).As<HeroRunner>();
    if (hero == nullptr) {
        io::Log::Warning("A perk card has no hero card above it: nothing to show");
        return;
    }
    Add("PerkRunner", PropertyObject::Of(hero->GetOrCreatePerkRunner(m_perkIndex)));
}

void PerkRunnerContext::OnShowInfoPopup() {
    PropertyManager* properties = PropertyManager::Instance();
    // The popup call is a replaceable hook, so an unset one makes the button do nothing.
    if (properties == nullptr || !ScreenCalls::PerkInfo) return;
    const HeroRunner* hero = properties->GetContext("HeroRunner", gameObject()).As<HeroRunner>();
    if (hero != nullptr) ScreenCalls::PerkInfo(hero->HeroIndex, m_perkIndex);
}

}  // namespace delve
