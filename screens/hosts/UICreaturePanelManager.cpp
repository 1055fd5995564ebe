#include "screens/hosts/UICreaturePanelManager.h"

#include "world/boss/BossIndexRunner.h"

namespace delve {

void UICreaturePanelManager::Start() {
    BossIndexRunner* bosses = BossIndexRunner::Instance();
    if (bosses == nullptr) return;
    m_subscriptions.Add(bosses->CurrentBossIndex.Subscribe(
        [this](const std::int32_t& boss) { SetupPanel(boss); }));
}

// The value only asks for the rebuild: the panel reads the boss from its runners.
void UICreaturePanelManager::SetupPanel(int /*heroIndex*/) { Rebuild(PropertyParameters{}); }

}  // namespace delve
