#pragma once
// Shows one panel per gear of the gear sets that became visible, in the order announced; it starts listening the first time it is shown.

#include "screens/hosts/UIPanelHost.h"


namespace delve {

class UIGearSetUnlockManager : public UIPanelHost {
public:
    UIGearSetUnlockManager() = default;
    UIGearSetUnlockManager(const UIGearSetUnlockManager& other) : UIPanelHost(other) {}

    void ShowUnlockedGears(const std::vector<int>& gearIndexes);

protected:
    void OnEnable() override;

private:
    bool m_subscribed = false;
};

}  // namespace delve
