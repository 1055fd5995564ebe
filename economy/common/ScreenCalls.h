#pragma once
// What the rules ask of the screens above them: the notices of a goal's new star, a hero's mini
// milestone and a perk reached again, the evolution popup of a companion and a perk's info. The composition
// connects them to the main scene's screens at start-up; until then, and outside the main
// scene, they do nothing.

#include <functional>

namespace delve {

class HeroRunner;
class PerkUnlockedInfo;
class PlayerGoalRunner;

class ScreenCalls {
public:
    ScreenCalls() = delete;

    inline static std::function<void(PlayerGoalRunner&)> GoalCompleted;
    inline static std::function<void(const HeroRunner&)> MiniMilestone;
    inline static std::function<void(const PerkUnlockedInfo&)> PerkReachedAgain;
    inline static std::function<void(int heroIndex)> CompanionEvolved;
    inline static std::function<void(int heroIndex, int perkIndex)> PerkInfo;

    static void Call(const std::function<void(PlayerGoalRunner&)>& call, PlayerGoalRunner& goal) {
        if (call) call(goal);
    }
    static void Call(const std::function<void(const HeroRunner&)>& call, const HeroRunner& hero) {
        if (call) call(hero);
    }
    static void Call(const std::function<void(const PerkUnlockedInfo&)>& call,
                     const PerkUnlockedInfo& info) {
        if (call) call(info);
    }
    static void Call(const std::function<void(int)>& call, int heroIndex) {
        if (call) call(heroIndex);
    }
};

}  // namespace delve
