/*
 * Looks up the current goal at the moment of the call and completes its action; with no tutorial
 * runner, goal or action it does nothing.
 */
#include "screens/tutorial/UITutorialSetComplete.h"

#include "economy/goals/PlayerGoalRunner.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"

namespace delve {

void UITutorialSetComplete::OnNextTutorial() {
    TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance();
    if (tutorial == nullptr) return;
    PlayerGoalRunner* goal = tutorial->CurrentGoal.Value();
    if (goal != nullptr && goal->GoalAction) goal->GoalAction->Complete();
}

}  // namespace delve
