#pragma once
// The measure of one goal: how many stars are completed (claimable, at most one beyond the
// claimed ones) and claimed, and how far the counter is towards the next star. Made by
// PlayerGoalActionFactory from the goal row's task; the kinds differ in where their stars come
// from. A measure ends its own subscriptions when it goes.

#include <memory>
#include <vector>

#include "core/numbers/BigDouble.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/record/PlayerGoalState.h"

namespace delve {

class PlayerGoalAction {
public:
    virtual ~PlayerGoalAction() { m_disposable.Dispose(); }

    rx::Observable<int> CompletedStars;
    rx::Observable<int> ClaimedStars;
    rx::Observable<float> Progress;
    rx::Observable<BigDouble> ProgressCurrent;
    rx::Observable<BigDouble> ProgressMax;

    // Completes the goal by hand; only the triggered kind acts on it.
    virtual void Complete() {}

protected:
    rx::CompositeDisposable m_disposable;
};

// A goal that never completes: no star values at all, no progress.
class PlayerGoalActionNever final : public PlayerGoalAction {
public:
    PlayerGoalActionNever();

private:
    rx::ReactiveProperty<float> m_progress{0.0f};
    rx::ReactiveProperty<BigDouble> m_zero{BigDouble::ZERO};
};

// A goal that counts as done: five stars completed and claimed, full progress.
class PlayerGoalActionSkip final : public PlayerGoalAction {
public:
    PlayerGoalActionSkip();

private:
    rx::ReactiveProperty<float> m_progress{1.0f};
    rx::ReactiveProperty<BigDouble> m_one{BigDouble(1.0)};
};

// A goal completed by an explicit call; its stars are the saved record's own.
class PlayerGoalActionTriggered final : public PlayerGoalAction {
public:
    PlayerGoalActionTriggered(std::shared_ptr<PlayerGoalState> state,
                              std::vector<BigDouble> thresholds);
    void Complete() override;

private:
    std::shared_ptr<PlayerGoalState> m_state;
    rx::ReactiveProperty<float> m_progress{0.0f};
    rx::ReactiveProperty<BigDouble> m_current{BigDouble::ZERO};
};

// A goal measured by a lifetime counter against the row's star thresholds.
class PlayerGoalActionBigDouble final : public PlayerGoalAction {
public:
    PlayerGoalActionBigDouble(rx::Observable<BigDouble> counter,
                              std::shared_ptr<PlayerGoalState> state,
                              std::vector<BigDouble> thresholds);

private:
    std::shared_ptr<PlayerGoalState> m_state;
    rx::ReadOnlyReactiveProperty<BigDouble> m_counter;
    rx::ReadOnlyReactiveProperty<int> m_completed;
    rx::ReadOnlyReactiveProperty<float> m_progress;
    rx::ReadOnlyReactiveProperty<BigDouble> m_max;
    rx::ReadOnlyReactiveProperty<BigDouble> m_current;
};

}  // namespace delve
