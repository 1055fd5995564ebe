#pragma once
// The holder of the boss reward screens: it shows the boss reward panel, or for a freed
// companion that companion's panel (installed with "HeroIndex"), as its own child. Closing the
// reward sequence destroys its children, which removes the panel with its buttons.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Prefab.h"

namespace delve {

class UIBossSuccessManager : public engine::Behaviour {
public:
    static constexpr const char* kRewardPanelPath = "UI/Boss/BossRewardPanel";
    static constexpr const char* kCompanionPanelPath = "UI/Boss/FreedCompanionPanel";

    UIBossSuccessManager() = default;
    UIBossSuccessManager(engine::Prefab rewardPanel, engine::Prefab companionPanel)
        : m_rewardPanel(std::move(rewardPanel)), m_companionPanel(std::move(companionPanel)) {}

    // -1: the boss reward panel; a hero index: the panel of the freed companion.
    void ShowReward(int heroIndex);

private:
    engine::Prefab m_rewardPanel;
    engine::Prefab m_companionPanel;
};

}  // namespace delve
