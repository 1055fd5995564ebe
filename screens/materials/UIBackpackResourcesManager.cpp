/*
 * Empties the panel on each enable and lists the materials whose backpack amount is above zero, in
 * the order of kListed. Each item comes from the template resource named after its material and is
 * given that material's runner. The loop also records whether an item was made, which decides if
 * the notice shows.
 */
#include "screens/materials/UIBackpackResourcesManager.h"

#include <string>

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "economy/gear/GearCollectionRunner.h"
#include "platform/engine/scene/Resources.h"
#include "screens/materials/MaterialAmounts.h"
#include "state/record/PlayerData.h"

namespace delve {

void UIBackpackResourcesManager::OnEnable() {
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    bool listed = false;
    PropertyManager* binding = PropertyManager::Instance();
    GearCollectionRunner* gears = GearCollectionRunner::Instance();
    const PlayerData& data = PlayerData::Instance();
    PropertyParameters parameters;
    for (BlockType type : MaterialAmounts::kListed) {
        if (MaterialAmounts::Of(data.BlocksInBackpack, type) <= 0) continue;
        const std::string path = std::string(kItemPrefix) + ToString(type) + "_Gray";
        // A material that can't be shown is passed over before the flag is set, so the notice also
        // appears when materials are carried but no item could be made.
        if (binding == nullptr || gears == nullptr ||
            !engine::Resources::Current().HasTemplate(path))
            continue;
        parameters = PropertyParameters{
            {"BlockResourceRunner", &gears->GetOrCreateBlockResourceRunner(type)}};
        binding->InstantiateFromResourcesSetParent(path, engine::Vector3(), engine::Quaternion(),
                                                   &parameters, transform());
        listed = true;
    }
    if (m_emptyNotification) m_emptyNotification->SetActive(!listed);
}

}  // namespace delve
