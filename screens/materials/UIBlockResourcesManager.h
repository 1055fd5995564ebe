#pragma once
// The banked materials: one item per material kept for crafting (gold aside), rebuilt one frame
// after each opening.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class UIBlockResourcesManager : public engine::Behaviour {
public:
    static constexpr const char* kItemPrefix = "UI/SmeltedProductsInventory/InventoryItem_";

    UIBlockResourcesManager() = default;
    UIBlockResourcesManager(const UIBlockResourcesManager& other) : engine::Behaviour(other) {}

protected:
    void OnEnable() override;

private:
    engine::Routine OnEnableRoutine();
};

}  // namespace delve
