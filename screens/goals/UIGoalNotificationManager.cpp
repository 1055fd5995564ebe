/*
 * Follows the tutorial's delayed current goal with two subscriptions: one rebuilds the banner, the
 * other fires the completion trigger on its animator. They share m_animator, which the first sets
 * and the second reads, so their order matters.
 */
#include "screens/goals/UIGoalNotificationManager.h"

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "platform/engine/animation/Animator.h"

namespace delve {

void UIGoalNotificationManager::Start() {
    TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance();
    if (tutorial == nullptr) return;
    m_subscriptions.Add(tutorial->DelayedCurrentGoal.Subscribe(
        [this](PlayerGoalRunner* const& goal) { SetupTutorialGoal(goal); }));
    // Made second, so that a goal already claimable when it becomes current plays on its new
    // banner.
    m_subscriptions.Add(tutorial->DelayedCurrentGoal.AsObservable()
                            .Select([](PlayerGoalRunner* const& goal) -> rx::Observable<bool> {
                                // No goal yields a plain false, so Switch lets go of the former
                                // goal's claim stream and nothing plays.
                                if (goal == nullptr) return rx::Observable<bool>::Return(false);
                                return goal->ClaimAvailable.AsObservable();
                            })
                            .Switch()
                            .Subscribe([this](const bool& claimable) {
                                // The animator is checked at each signal, because a hidden goal or
                                // a failed build leaves none.
                                if (claimable && m_animator)
                                    m_animator->SetTrigger(kCompletedTrigger);
                            }));
}

void UIGoalNotificationManager::SetupTutorialGoal(PlayerGoalRunner* goal) {
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    // Cleared before the early returns, so BannerAnimator never reports the previous banner's
    // animator when no new banner is made.
    m_animator = engine::Ref<engine::Animator>();
    if (goal == nullptr || !goal->GoalConfig.GetShowInUI()) return;
    PropertyManager* binding = PropertyManager::Instance();
    if (binding == nullptr || !m_template.valid()) return;
    // The parameters are passed by address and live only until this method ends.
    const PropertyParameters parameters{{"PlayerGoalRunner", goal}};
    engine::GameObject* banner =
        binding->Instantiate(m_template, engine::Vector3(), engine::Quaternion(), &parameters);
    if (banner == nullptr) return;
    banner->SetParent(&gameObject(), false);
    m_animator = banner->GetComponent<engine::Animator>();
}

}  // namespace delve
