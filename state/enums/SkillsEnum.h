#pragma once
// The five active skills; NumSkills is the count. A skill's value indexes its saved record.

#include "core/config/EnumNames.h"

namespace delve {

enum class SkillsEnum : int {
    AutoMine = 0,
    TeamBoost = 1,
    TapBoost = 2,
    Goldfinger = 3,
    TNT = 4,
    NumSkills = 5,
};

template <>
struct EnumNames<SkillsEnum> {
    static constexpr EnumMember<SkillsEnum> kMembers[] = {
        {SkillsEnum::AutoMine, "AutoMine"}, {SkillsEnum::TeamBoost, "TeamBoost"},
        {SkillsEnum::TapBoost, "TapBoost"}, {SkillsEnum::Goldfinger, "Goldfinger"},
        {SkillsEnum::TNT, "TNT"},           {SkillsEnum::NumSkills, "NumSkills"},
    };
};

}  // namespace delve
