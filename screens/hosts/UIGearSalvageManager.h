#pragma once
// Shows the confirmation panel of a gear's salvage, asked for by the gear's controls.

#include "screens/hosts/UIPanelHost.h"

namespace delve {

class UIGearSalvageManager : public UIPanelHost {
public:
    UIGearSalvageManager() = default;
    UIGearSalvageManager(const UIGearSalvageManager& other) : UIPanelHost(other) {}

    void ShowConfirm(int gearIndex);
};

}  // namespace delve
