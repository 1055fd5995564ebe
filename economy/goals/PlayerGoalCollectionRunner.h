#pragma once
// The player goals of the scene: one runner per row of "player_goals", in table order, and
// whether a goal has unlocked since the goal list was last opened.

#include <memory>
#include <string_view>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class PlayerGoalCollectionRunner : public Singleton<PlayerGoalCollectionRunner> {
public:
    PlayerGoalCollectionRunner();

    // The runner of the goal with this id, made from the first table row of that id when there
    // is none yet; nullptr when the table has no such row.
    PlayerGoalRunner* GetOrCreatePlayerGoalRunner(std::string_view id);
    void SetupPlayerGoals();
    // From now on, every goal that unlocks sets NewGoalAvailable.
    void PostInit();
    // The goal list is shown: nothing new, and every goal counts as seen.
    void SeeAllPlayerGoals();

    std::vector<std::unique_ptr<PlayerGoalRunner>> PlayerGoalRunners;
    rx::ReactiveProperty<bool> NewGoalAvailable{false};

private:
    SceneSubscriptions m_subscriptions;
};

// Whether any player or tutorial goal has a star to claim, over the goal runners that exist
// when it is made.
class PlayerGoalClaimRunner : public Singleton<PlayerGoalClaimRunner> {
public:
    PlayerGoalClaimRunner();

    rx::ReadOnlyReactiveProperty<bool> ClaimAvailable;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
