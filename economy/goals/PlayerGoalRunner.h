#pragma once
// One goal as the goal screens show it: its saved record, its measure, whether it is unlocked
// and has a star to claim, its progress text and the gems of its next claim. Claim pays one star.
// A plain object owned by the collection runner of its table; it ends its subscriptions when it
// goes.

#include <memory>
#include <string>

#include "economy/goals/PlayerGoalAction.h"
#include "platform/engine/math/Vector3.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/record/PlayerGoalState.h"
#include "state/tables/goals/PlayerGoalConfig.h"

namespace delve {

class PlayerGoalRunner {
public:
    explicit PlayerGoalRunner(PlayerGoalConfig row);
    ~PlayerGoalRunner();
    PlayerGoalRunner(const PlayerGoalRunner&) = delete;
    PlayerGoalRunner& operator=(const PlayerGoalRunner&) = delete;

    // Claims one completed star and pays its gems. Nothing happens when no star is claimable,
    // the goal is locked, or the goal's table no longer holds its row.
    void Claim(const engine::Vector3& spawnPoint);

    PlayerGoalConfig GoalConfig;
    std::shared_ptr<PlayerGoalState> GoalState;
    std::unique_ptr<PlayerGoalAction> GoalAction;  // none for a row of task None

    rx::ReactiveProperty<std::string> GoalName;
    rx::ReadOnlyReactiveProperty<bool> Unlocked;
    rx::ReadOnlyReactiveProperty<bool> ClaimAvailable;
    rx::ReadOnlyReactiveProperty<int> CompletedStars;
    rx::ReactiveProperty<int> ClaimedStars;  // the record's own
    rx::ReadOnlyReactiveProperty<bool> FullyCompleted;
    rx::ReadOnlyReactiveProperty<float> Progress;
    rx::ReadOnlyReactiveProperty<std::string> ProgressText;
    rx::ReadOnlyReactiveProperty<int> GemReward;

private:
    // The goal's table still holds a row of its id.
    [[nodiscard]] bool RowStillExists() const;

    rx::CompositeDisposable m_disposable;
};

}  // namespace delve
