/*
 * Turns a goal's configuration into a picture path. PathOf is static and needs no context, so it
 * also serves a configuration that no element is bound to.
 */
#include "screens/profiles/UIGoalProfileParent.h"

#include "economy/goals/PlayerGoalRunner.h"
#include "state/enums/SkillsEnum.h"

namespace delve {

std::optional<std::string> UIGoalProfileParent::ProfilePath() const {
    const PlayerGoalRunner* goal = Context<PlayerGoalRunner>("PlayerGoalRunner");
    if (goal == nullptr) return std::nullopt;
    return PathOf(goal->GoalConfig);
}

std::string UIGoalProfileParent::PathOf(const PlayerGoalConfig& goal) {
    std::string path = "UI/GoalCardProfiles/GoalProfile." + ToString(goal.Task);
    // Only these two tasks use Parameter: a HeroLevel goal with Parameter 5 ends in ".5".
    if (goal.Task == PlayerGoalTask::HeroLevel) {
        path += "." + std::to_string(goal.Parameter);
    } else if (goal.Task == PlayerGoalTask::AmountSkillUsed) {
        path += "." + ToString(static_cast<SkillsEnum>(goal.Parameter));
    }
    return path;
}

}  // namespace delve
