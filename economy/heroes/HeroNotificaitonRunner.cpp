/*
 * Builds two flags on the cost runners once, at construction, and then offers itself to the
 * property manager as a root context. Asking the team for the cost runners also creates those not
 * made yet.
 */
#include "economy/heroes/HeroNotificaitonRunner.h"

#include <vector>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroTeamRunner.h"

namespace delve {

DELVE_PROPERTY_CLASS(HeroNotificaitonRunner, HeroUpgradeAvailable, CompanionUpgradeAvailable);

HeroNotificaitonRunner::HeroNotificaitonRunner() {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    HeroCostRunner* main = team != nullptr ? team->GetOrCreateHeroCostRunner(0) : nullptr;
    if (main != nullptr) HeroUpgradeAvailable = main->UpgradeAvailable;
    std::vector<rx::Observable<bool>> companions;
    if (team != nullptr) {
        // Costs() starts at hero 1, so the main hero never counts as a companion.
        for (HeroCostRunner* cost : team->Costs()) companions.push_back(cost->UpgradeAvailable);
    }
    // One true among the companions is enough. With no companions the flag is false, from the
    // starting value or from a loop over nothing.
    CompanionUpgradeAvailable = rx::CombineLatest(companions)
                                    .Select([](const std::vector<bool>& available) {
                                        bool any = false;
                                        for (bool a : available) any = any || a;
                                        return any;
                                    })
                                    .ToReadOnlyReactiveProperty(false);
    m_subscriptions.Add(CompanionUpgradeAvailable.AsDisposable());
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

}  // namespace delve
