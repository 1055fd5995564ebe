/*
 * Wires a gate: the tutorial step becomes a yes or no through the subclass's IsVisible, is delayed
 * on its way to yes, and goes to the subclass's Drive.
 */
#include "screens/tutorial/UITutorialGate.h"

#include "core/sceneflow/SceneLoader.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {

int UITutorialGate::StepIndexOf(std::string_view id) {
    const auto& rows = Economies::Instance().TutorialGoals();
    if (!rows) return -1;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if ((*rows)[i].ID == id) return static_cast<int>(i);
    }
    // Against -1, Equals fails for every step from 0 up, while GreaterOrEq and Greater pass.
    return -1;
}

bool UITutorialGate::Passes(TutorialSetActiveOp op, int s, int i) {
    switch (op) {
        case TutorialSetActiveOp::Equals: return s == i;
        case TutorialSetActiveOp::GreaterOrEq: return s >= i;
        case TutorialSetActiveOp::Greater: return s > i;
        case TutorialSetActiveOp::LessOrEq: return s <= i;
    }
    return false;
}

void UITutorialGate::AlwaysStart() {
    // Drops an earlier wiring, so a repeated call does not leave two subscriptions driving the
    // element.
    m_subscriptions.Clear();
    // Must come before the subscription, which can deliver the current step at once to IsVisible.
    ComputeStepIndexes();
    const rx::Observable<bool> now = PlayerData::Instance().TutorialStep.AsObservable().Select(
        [this](const std::int32_t& step) { return IsVisible(step); });
    const rx::Observable<bool> later = m_delay != 0.0f ? now.Delay(m_delay) : now;
    // Both the current and the delayed result must be true. With a delay of 2, a test that passes
    // at time 10 shows the element at 12; if it fails at 15, the element hides at 15.
    const rx::Observable<bool> shown =
        rx::CombineLatest(now, later, [](bool a, bool b) { return a && b; })
            .DistinctUntilChanged();
    const rx::Disposable subscription = Drive(shown);
    m_subscriptions.Add(subscription);
    // The gate ends with the scene as well as with its element.
    if (SceneLoader* loader = SceneLoader::Instance()) loader->Disposables().Add(subscription);
}

void UITutorialGate::OnNextTutorial() {
    if (TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance())
        tutorial->NextTutorialGoal();
}

}  // namespace delve
