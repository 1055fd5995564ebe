#pragma once
// The tutorial chain: the goal runners of the "tutorial_goals" rows and the player's step in
// it. The goal of row TutorialStep is current; the goal shown follows it 3 seconds later, and a
// completed star of the shown goal advances the step. The last row stands for the finished
// tutorial.

#include <memory>
#include <string_view>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class TutorialGoalCollectionRunner : public Singleton<TutorialGoalCollectionRunner> {
public:
    static constexpr double kDisplayDelaySeconds = 3.0;

    TutorialGoalCollectionRunner();

    // The runner of the tutorial goal with this id, made from the first row of that id when
    // there is none yet; nullptr when the table has no such row.
    PlayerGoalRunner* GetOrCreatePlayerGoalRunner(std::string_view id);
    // The runner of the row at `index`; an index outside the rows means the last row. nullptr
    // only when there are no tutorial rows.
    PlayerGoalRunner* GetOrCreatePlayerGoalRunner(int index);
    // Makes the runners of every row the goal screens show.
    void SetupTutorialGoals();
    void NextTutorialGoal();
    void SkipAllTutorials();
    // Starts advancing the step on the shown goal's completed stars.
    void PostInit();

    std::vector<std::unique_ptr<PlayerGoalRunner>> TutorialGoalRunners;
    rx::ReadOnlyReactiveProperty<PlayerGoalRunner*> CurrentGoal;
    // nullptr until the first current goal has waited its delay.
    rx::ReadOnlyReactiveProperty<PlayerGoalRunner*> DelayedCurrentGoal;
    rx::ReadOnlyReactiveProperty<bool> TutorialsDone;

private:
    [[nodiscard]] static int RowCount();

    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
