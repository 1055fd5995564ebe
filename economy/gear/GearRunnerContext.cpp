/*
 * Connects a gear card to its runners and passes its button presses on to UpgradeRunner. Install
 * settles the gear index first, and the handlers then use that same index.
 */
#include "economy/gear/GearRunnerContext.h"

#include "core/binding/PropertyParameters.h"
#include "core/registries/BindingManager.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/upgrades/UpgradeRunner.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

void GearRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        // Stored in the member and not in a local, because the button handlers read it after
        // Install has returned.
        if (auto index = parameters->Get<int>("GearIndex")) m_gearIndex = *index;
    }
    GearCollectionRunner* gears = GearCollectionRunner::Instance();
    // Checked before the runners are requested, since constructing a GearRunner without a table
    // row throws.
    if (gears == nullptr || m_gearIndex < 0 || m_gearIndex >= GearCollectionRunner::GearCount())
        return;
    Add("GearRunner", PropertyObject::Of(gears->GetOrCreateGearRunner(m_gearIndex)));
    Add("GearViewRunner", PropertyObject::Of(gears->GetOrCreateGearViewRunner(m_gearIndex)));
}

void GearRunnerContext::OnUpgrade() {
    if (UpgradeRunner* upgrades = UpgradeRunner::Instance()) upgrades->UpgradeGear(m_gearIndex);
}

void GearRunnerContext::OnUpgradeWithGems() {
    if (UpgradeRunner* upgrades = UpgradeRunner::Instance())
        upgrades->UpgradeGearWithGems(m_gearIndex);
}

void GearRunnerContext::OnNotEnoughGemsForUpgrade() {
    if (UpgradeRunner* upgrades = UpgradeRunner::Instance())
        upgrades->NotEnoughGemsForUpgrade(m_gearIndex);
    // Independent of the report above: the overlay opens even when there is no UpgradeRunner.
    if (BindingManager* registry = BindingManager::Instance()) {
        if (engine::GameObject* overlay = registry->NotEnoughGemsOverlay.Get())
            overlay->SetActive(true);
    }
}

}  // namespace delve
