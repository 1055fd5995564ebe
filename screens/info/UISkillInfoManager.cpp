/*
 * Uses the skill as both the popup's key and its parameter.
 */
#include "screens/info/UISkillInfoManager.h"

namespace delve {

void UISkillInfoManager::ShowInfo(SkillsEnum skill) {
    Show(skill, PropertyParameters{{"SkillsEnum", skill}});
}

}  // namespace delve
