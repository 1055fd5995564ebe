/*
 * Turns the saved tutorial step into the goal to work on and moves that step forward. A change of
 * TutorialStep selects CurrentGoal at once and DelayedCurrentGoal after the delay; once PostInit
 * has run, a star on the delayed goal raises the step, which starts the cycle again. Runners are
 * made on first request and kept in TutorialGoalRunners, which the lookups search before the
 * table.
 */
#include "economy/goals/TutorialGoalCollectionRunner.h"

#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {

int TutorialGoalCollectionRunner::RowCount() {
    const auto& rows = Economies::Instance().TutorialGoals();
    return rows ? static_cast<int>(rows->size()) : 0;
}

TutorialGoalCollectionRunner::TutorialGoalCollectionRunner() {
    auto& step = PlayerData::Instance().TutorialStep;
    CurrentGoal = step.AsObservable()
                      .Select([this](int index) { return GetOrCreatePlayerGoalRunner(index); })
                      .ToReadOnlyReactiveProperty(nullptr);
    m_subscriptions.Add(CurrentGoal.AsDisposable());
    DelayedCurrentGoal =
        CurrentGoal.AsObservable().Delay(kDisplayDelaySeconds).ToReadOnlyReactiveProperty(nullptr);
    m_subscriptions.Add(DelayedCurrentGoal.AsDisposable());
    // With 5 rows this turns true at step 4, the last row, and stays true for steps beyond it. An
    // empty table counts as done from step 0.
    TutorialsDone = step.AsObservable()
                        .Select([](int index) { return index >= RowCount() - 1; })
                        .ToReadOnlyReactiveProperty(false);
    m_subscriptions.Add(TutorialsDone.AsDisposable());
    SetupTutorialGoals();
}

PlayerGoalRunner* TutorialGoalCollectionRunner::GetOrCreatePlayerGoalRunner(std::string_view id) {
    for (const auto& runner : TutorialGoalRunners) {
        if (runner->GoalConfig.ID == id) return runner.get();
    }
    const auto& rows = Economies::Instance().TutorialGoals();
    if (!rows) return nullptr;
    for (const PlayerGoalConfig& row : *rows) {
        if (row.ID == id) {
            // The list holds pointers to the runners, so the raw pointers given out by CurrentGoal
            // stay valid when the list grows.
            TutorialGoalRunners.push_back(std::make_unique<PlayerGoalRunner>(row));
            return TutorialGoalRunners.back().get();
        }
    }
    return nullptr;
}

PlayerGoalRunner* TutorialGoalCollectionRunner::GetOrCreatePlayerGoalRunner(int index) {
    const int count = RowCount();
    if (count == 0) return nullptr;
    // With 5 rows, both -1 and 7 become 4, so a step past the end still yields a goal.
    if (index < 0 || index >= count) index = count - 1;
    const auto& rows = Economies::Instance().TutorialGoals();
    // Going through the ID means that an index and an ID share one runner for the same goal.
    return GetOrCreatePlayerGoalRunner((*rows)[static_cast<std::size_t>(index)].ID);
}

void TutorialGoalCollectionRunner::SetupTutorialGoals() {
    const auto& rows = Economies::Instance().TutorialGoals();
    if (!rows) return;
    for (const PlayerGoalConfig& row : *rows) {
        if (row.GetShowInUI()) GetOrCreatePlayerGoalRunner(row.ID);
    }
}

void TutorialGoalCollectionRunner::NextTutorialGoal() {
    auto& step = PlayerData::Instance().TutorialStep;
    // The step has no upper bound here; the lookup by index maps larger steps to the last row.
    step.Value(step.Value() + 1);
}

void TutorialGoalCollectionRunner::SkipAllTutorials() {
    // The lower bound of 0 keeps the step from becoming -1 when there are no rows.
    PlayerData::Instance().TutorialStep.Value(std::max(RowCount() - 1, 0));
}

void TutorialGoalCollectionRunner::PostInit() {
    // Only the stars of the goal that is still current move the step: while the shown goal
    // lags behind by its delay, a second star of it (a claim, another threshold) must not pass
    // over the goal that followed it.
    m_subscriptions.Add(
        DelayedCurrentGoal.AsObservable()
            .Select([this](PlayerGoalRunner* goal) {
                // Never emits nothing, yet Switch still moves to it, so the stars of the previous
                // goal are no longer listened to.
                if (goal == nullptr || !goal->GoalAction) {
                    return rx::Observable<int>::Never();
                }
                return goal->GoalAction->CompletedStars.Where(
                    [this, goal](int stars) { return stars > 0 && CurrentGoal.Value() == goal; });
            })
            .Switch()
            .Subscribe([this](int) { NextTutorialGoal(); }));
}

}  // namespace delve
