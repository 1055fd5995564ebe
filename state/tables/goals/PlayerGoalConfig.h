#pragma once
// One row of "player_goals" or "tutorial_goals": what the goal measures and the amounts of its
// up to five stars (a negative amount ends the stars early).

#include <string>
#include <vector>

#include "core/numbers/BigDouble.h"
#include "state/enums/PlayerGoalTask.h"

namespace delve {

struct PlayerGoalConfig {
    static constexpr int kStars = 5;

    std::string ID;  // names the goal's saved state and its texts
    int Index = 0;   // position among the data rows of its table
    std::string AppleID;
    std::string GoogleID;  // achievement reported on completion; empty for none
    PlayerGoalTask Task = PlayerGoalTask::None;
    // A hero number (HeroLevel, HeroTier), a SkillsEnum value (AmountSkillUsed), else -1.
    int Parameter = -1;
    int HeroLevelReq = 0;  // main-hero lifetime level from which a player goal unlocks
    std::vector<BigDouble> StarReq = std::vector<BigDouble>(kStars);
    std::string GoalText;  // filled by no table column
    bool IsTutorialGoal = false;
    int NumStars = 0;  // filled by no table column

    // Goals of the tasks None, Never and Skip are not shown.
    [[nodiscard]] bool GetShowInUI() const {
        return Task != PlayerGoalTask::None && Task != PlayerGoalTask::Never &&
               Task != PlayerGoalTask::Skip;
    }
};

}  // namespace delve
