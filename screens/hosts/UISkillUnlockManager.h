#pragma once
// Shows the panel of each skill as it unlocks.

#include "screens/hosts/UIPanelHost.h"
#include "state/enums/SkillsEnum.h"

namespace delve {

class UISkillUnlockManager : public UIPanelHost {
public:
    UISkillUnlockManager() = default;
    UISkillUnlockManager(const UISkillUnlockManager& other) : UIPanelHost(other) {}

    void ShowUnlock(SkillsEnum skill);

protected:
    void Start() override;

};

}  // namespace delve
