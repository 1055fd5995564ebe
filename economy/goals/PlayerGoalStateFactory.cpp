#include "economy/goals/PlayerGoalStateFactory.h"

#include <string>

#include "state/record/PlayerData.h"

namespace delve {

std::shared_ptr<PlayerGoalState> PlayerGoalStateFactory::GetOrCreatePlayerGoalState(
    std::string_view id) {
    auto& states = PlayerData::Instance().PlayerGoalStates;
    for (const auto& state : states) {
        // A null entry (never written by the loader) is passed over rather than read.
        if (state && state->ID == id) return state;
    }
    auto state = std::make_shared<PlayerGoalState>(std::string(id));
    states.push_back(state);
    return state;
}

}  // namespace delve
