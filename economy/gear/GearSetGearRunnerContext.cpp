/*
 * Resolves a slot of a set card to a gear and publishes that gear's two runners. The set comes
 * from the surrounding context, so that context must offer its GearSetRunner before this Install
 * runs.
 */
#include "economy/gear/GearSetGearRunnerContext.h"

#include <string>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearSetRunner.h"
#include "platform/io/Log.h"

namespace delve {

void GearSetGearRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (auto slot = parameters->Get<int>("GearSetGearIndex")) m_gearSetGearIndex = *slot;
    }
    PropertyManager* properties = PropertyManager::Instance();
    GearCollectionRunner* gears = GearCollectionRunner::Instance();
    // Without either manager nothing is published and nothing is logged, unlike the two cases
    // below.
    if (properties == nullptr || gears == nullptr) return;
    const GearSetRunner* set =
        properties->GetContext("GearSetRunner", gameObject()).As<GearSetRunner>();
    if (set == nullptr) {
        io::Log::Error("A gear slot of a set card finds no gear set above it: " +
                       gameObject().name());
        return;
    }
    // The sign is tested before the cast, which would otherwise make a negative slot look like a
    // huge one.
    if (m_gearSetGearIndex < 0 ||
        static_cast<std::size_t>(m_gearSetGearIndex) >= set->GearRunners.size()) {
        io::Log::Warning("Gear set " + std::to_string(set->SetIndex) + " has no gear in slot " +
                         std::to_string(m_gearSetGearIndex));
        return;
    }
    GearRunner& gear = *set->GearRunners[static_cast<std::size_t>(m_gearSetGearIndex)];
    Add("GearRunner", PropertyObject::Of(gear));
    // The view runner is looked up by the gear's overall index, not by the slot: slot 1 of a full
    // set 2 is gear 7.
    Add("GearViewRunner", PropertyObject::Of(gears->GetOrCreateGearViewRunner(gear.GearIndex)));
}

}  // namespace delve
