#pragma once
// One row of "skills": a skill by its name, how long it lasts, its cooldown and the main hero's
// lifetime level that unlocks it.

#include <string>

namespace delve {

struct SkillConfig {
    std::string Name;  // a SkillsEnum member name
    int DurationSeconds = 0;
    int CoolDownSeconds = 0;
    int LevelReq = 0;
};

}  // namespace delve
