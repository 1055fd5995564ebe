#pragma once
// The tutorial banner: shows the current tutorial goal (as the tutorial publishes it, a few
// seconds after it changes) and plays "GoalCompleted" on the banner each time that goal becomes
// claimable. Goals not shown in the interface leave it empty.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve::engine {
class Animator;
}

namespace delve {

class PlayerGoalRunner;

class UIGoalNotificationManager : public engine::Behaviour {
public:
    static constexpr const char* kCompletedTrigger = "GoalCompleted";

    UIGoalNotificationManager() = default;
    UIGoalNotificationManager(const UIGoalNotificationManager& other)
        : engine::Behaviour(other), m_template(other.m_template) {}

    engine::Prefab m_template;

    void SetupTutorialGoal(PlayerGoalRunner* goal);
    // The animation controller of the banner built last (none at first or without a banner).
    [[nodiscard]] engine::Animator* BannerAnimator() const { return m_animator.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> m_animator;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
