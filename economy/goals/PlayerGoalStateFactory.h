#pragma once
// Finds the saved progress of a goal by its id, making and keeping a new one when the save has
// none, so that it is saved with the player record from then on.

#include <memory>
#include <string_view>

#include "state/record/PlayerGoalState.h"

namespace delve {

class PlayerGoalStateFactory {
public:
    PlayerGoalStateFactory() = delete;

    // The first record of PlayerData::PlayerGoalStates with this id (exact comparison); else a
    // new record with no stars, appended to that list.
    static std::shared_ptr<PlayerGoalState> GetOrCreatePlayerGoalState(std::string_view id);
};

}  // namespace delve
