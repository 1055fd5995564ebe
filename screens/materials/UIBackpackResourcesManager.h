#pragma once
// The backpack: one item per material carried in this run (gold aside), rebuilt each time the
// panel opens; an empty-backpack notice shows when nothing is listed.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class UIBackpackResourcesManager : public engine::Behaviour {
public:
    static constexpr const char* kItemPrefix = "UI/InventoryResources/InventoryItem_";

    UIBackpackResourcesManager() = default;
    UIBackpackResourcesManager(const UIBackpackResourcesManager& other)
        : engine::Behaviour(other), m_emptyNotification(other.m_emptyNotification) {}

    engine::Ref<engine::GameObject> m_emptyNotification;

protected:
    void OnEnable() override;
};

}  // namespace delve
