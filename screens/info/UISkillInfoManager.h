#pragma once
// The info popup of a skill, kept while the same skill is shown again.

#include "screens/info/UIInfoPopupHost.h"
#include "state/enums/SkillsEnum.h"

namespace delve {

class UISkillInfoManager : public UIInfoPopupHost<SkillsEnum> {
public:
    UISkillInfoManager() : UIInfoPopupHost(SkillsEnum::NumSkills) {}
    UISkillInfoManager(const UISkillInfoManager&) = default;

    void ShowInfo(SkillsEnum skill);
};

}  // namespace delve
