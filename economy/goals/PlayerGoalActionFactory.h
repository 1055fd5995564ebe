#pragma once
// Makes the measure of a goal row from its task, and the lifetime counter each counting task
// watches.

#include <memory>

#include "core/numbers/BigDouble.h"
#include "economy/goals/PlayerGoalAction.h"
#include "platform/rx/Observable.h"
#include "state/enums/PlayerGoalTask.h"
#include "state/record/PlayerGoalState.h"
#include "state/tables/goals/PlayerGoalConfig.h"

namespace delve {

class PlayerGoalActionFactory {
public:
    PlayerGoalActionFactory() = delete;

    // Nothing for the task None (the goal has no measure).
    static std::unique_ptr<PlayerGoalAction> Create(const PlayerGoalConfig& config,
                                                    std::shared_ptr<PlayerGoalState> state);
    // The counter of a counting task: its current value on subscription and every change. A
    // task with no counter, or one whose source is not there, gives a stream without values
    // (logged).
    static rx::Observable<BigDouble> ReferenceTaskTarget(PlayerGoalTask task, int parameter);
};

}  // namespace delve
