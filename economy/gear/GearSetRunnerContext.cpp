/*
 * Resolves which gear set a card stands for and publishes that set's runner, which the set
 * collection creates on demand.
 */
#include "economy/gear/GearSetRunnerContext.h"

#include "core/binding/PropertyParameters.h"
#include "economy/gear/GearSetCollectionRunner.h"

namespace delve {

void GearSetRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (auto index = parameters->Get<int>("GearSetIndex")) m_gearSetIndex = *index;
    }
    GearSetCollectionRunner* sets = GearSetCollectionRunner::Instance();
    // A scene without the set collection publishes nothing either.
    if (sets == nullptr || m_gearSetIndex < 0) return;
    Add("GearSetRunner", PropertyObject::Of(sets->GetOrCreateGearSetRunner(m_gearSetIndex)));
}

}  // namespace delve
