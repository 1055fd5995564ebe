#pragma once
// One row of "goal_rewards": the gems paid for a claimed star; rows are chosen by position.

namespace delve {

struct PlayerGoalRewards {
    int Stars = 0;  // not used for look-up
    int GemReward = 0;
};

}  // namespace delve
