#pragma once
// The saved record of a skill: PlayerData::SkillStates grows with new records until it holds the
// skill's index.

#include "state/enums/SkillsEnum.h"
#include "state/record/SkillState.h"

namespace delve {

class SkillStateFactory {
public:
    static SkillState& GetOrCreateSkillState(SkillsEnum skill);
};

}  // namespace delve
