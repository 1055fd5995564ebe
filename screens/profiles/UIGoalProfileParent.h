#pragma once
// The picture of a goal card: "UI/GoalCardProfiles/GoalProfile." and the goal's task, with the
// hero's level for hero-level goals and the skill's member name for skill-use goals.

#include "screens/profiles/UIProfileParent.h"

namespace delve {

struct PlayerGoalConfig;

class UIGoalProfileParent : public UIProfileParent {
public:
    UIGoalProfileParent() = default;
    UIGoalProfileParent(const UIGoalProfileParent&) = default;

    [[nodiscard]] std::optional<std::string> ProfilePath() const override;
    [[nodiscard]] static std::string PathOf(const PlayerGoalConfig& goal);
};

}  // namespace delve
