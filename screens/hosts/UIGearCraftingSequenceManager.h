#pragma once
// Shows the crafting panel of a gear when its first upgrade (from level 0) makes it.

#include "screens/hosts/UIPanelHost.h"


namespace delve {

class UIGearCraftingSequenceManager : public UIPanelHost {
public:
    UIGearCraftingSequenceManager() = default;
    UIGearCraftingSequenceManager(const UIGearCraftingSequenceManager& other) : UIPanelHost(other) {}

    void SetupPanel(int gearIndex);

protected:
    void Start() override;

};

}  // namespace delve
