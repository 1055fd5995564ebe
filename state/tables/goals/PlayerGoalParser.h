#pragma once
// Reads "player_goals" and "tutorial_goals" (headers skipped) and "goal_rewards".
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/goals/PlayerGoalConfig.h"
#include "state/tables/goals/PlayerGoalRewards.h"

namespace delve {

class PlayerGoalParser {
public:
    PlayerGoalParser() = delete;

    [[nodiscard]] static std::vector<PlayerGoalConfig> ParsePlayerGoals(std::string_view text,
                                                                        bool tutorial);
    [[nodiscard]] static std::vector<PlayerGoalRewards> ParseRewards(std::string_view text);
};

}  // namespace delve
