/*
 * Names the picture after the value the skill property holds when the path is asked for; later
 * changes are not followed.
 */
#include "screens/profiles/UISkillProfileParent.h"

#include "economy/skills/SkillRunner.h"

namespace delve {

std::optional<std::string> UISkillProfileParent::ProfilePath() const {
    const SkillRunner* skill = Context<SkillRunner>("SkillRunner");
    if (skill == nullptr) return std::nullopt;
    return Prefix() + ToString(skill->Skill.Value());
}

}  // namespace delve
