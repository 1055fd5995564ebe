/*
 * Rebuilds the banked items in a routine started on each enable. After one frame it empties the
 * panel, then makes an item for each listed material that has a positive banked amount and a
 * template. The amounts are read after the wait, so they are those of the later frame.
 */
#include "screens/materials/UIBlockResourcesManager.h"

#include <string>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "economy/gear/GearCollectionRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "screens/materials/MaterialAmounts.h"
#include "state/record/PlayerData.h"

namespace delve {

void UIBlockResourcesManager::OnEnable() { StartRoutine(OnEnableRoutine()); }

engine::Routine UIBlockResourcesManager::OnEnableRoutine() {
    co_await engine::WaitForFrames(1);
    // Items of the last opening stay until this point. They go even when the binding or the gear
    // collection is missing, because that check comes after.
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    PropertyManager* binding = PropertyManager::Instance();
    GearCollectionRunner* gears = GearCollectionRunner::Instance();
    if (binding == nullptr || gears == nullptr) co_return;
    const PlayerData& data = PlayerData::Instance();
    for (BlockType type : MaterialAmounts::kListed) {
        if (MaterialAmounts::Of(data.BlocksCollected, type) <= 0) continue;
        const std::string path = std::string(kItemPrefix) + ToString(type);
        if (!engine::Resources::Current().HasTemplate(path)) continue;
        const PropertyParameters parameters{
            {"BlockResourceRunner", &gears->GetOrCreateBlockResourceRunner(type)}};
        binding->InstantiateFromResourcesSetParent(path, engine::Vector3(), engine::Quaternion(),
                                                   &parameters, transform());
    }
}

}  // namespace delve
