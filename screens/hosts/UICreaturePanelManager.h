#pragma once
// Rebuilds its creature panel for the current boss, at once and at each new boss.

#include "screens/hosts/UIPanelHost.h"


namespace delve {

class UICreaturePanelManager : public UIPanelHost {
public:
    UICreaturePanelManager() = default;
    UICreaturePanelManager(const UICreaturePanelManager& other) : UIPanelHost(other) {}

    void SetupPanel(int heroIndex);

protected:
    void Start() override;

};

}  // namespace delve
