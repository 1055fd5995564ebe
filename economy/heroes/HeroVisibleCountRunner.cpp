/*
 * Publishes the size of the hero table as a property and registers itself as a root context once
 * that property is in place.
 */
#include "economy/heroes/HeroVisibleCountRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "state/record/PlayerData.h"

namespace delve {

DELVE_PROPERTY_CLASS(HeroVisibleCountRunner, HeroVisibleCount);

HeroVisibleCountRunner::HeroVisibleCountRunner() {
    // The chunk's value is ignored; MainChunk only sets the moments at which the table is counted
    // again.
    HeroVisibleCount = PlayerData::Instance()
                           .MainChunk.Select([](int) { return HeroTeamRunner::NumHeroes(); })
                           .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(HeroVisibleCount.AsDisposable());
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

}  // namespace delve
