#pragma once
// The saved progress of one player goal, kept in PlayerData::PlayerGoalStates and found by id.

#include <string>
#include <utility>

#include "platform/rx/ReactiveProperty.h"

namespace delve {

class PlayerGoalState {
public:
    PlayerGoalState() = default;
    explicit PlayerGoalState(std::string id) : ID(std::move(id)) {}

    std::string ID;  // set by whoever creates the record
    rx::ReactiveProperty<int> CompletedStars{0};
    rx::ReactiveProperty<int> ClaimedStars{0};
};

}  // namespace delve
