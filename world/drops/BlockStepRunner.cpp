/*
 * Subscribes once, in the constructor, to the carried amount of each backpack material and turns
 * whole multiples of its step into forced notifications that carry the material's index.
 */
#include "world/drops/BlockStepRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/settings/GameSettings.h"
#include "state/record/PlayerData.h"

namespace delve {

BlockStepRunner::BlockStepRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    auto& backpack = PlayerData::Instance().BlocksInBackpack;
    const auto& steps = GameSettings::Instance().BlocksCollectStep;
    for (int i = 0; i < kMaterials; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= backpack.size()) break;
        // A step below 1 would divide by zero; such a table counts every block.
        const std::int64_t step = index < steps.size() && steps[index] >= 1 ? steps[index] : 1;
        m_subscriptions.Add(backpack[index].Subscribe([this, i, step](std::int64_t amount) {
            // With a step of 25, an amount of 50 notifies and 51 does not; a jump from 20 to 30
            // passes 25 silently, as only the new amount is tested.
            if (amount % step == 0) TriggerShowBackpackResource.SetValueAndForceNotify(i);
        }));
    }
}

DELVE_PROPERTY_CLASS(BlockStepRunner, TriggerShowBackpackResource);

}  // namespace delve
