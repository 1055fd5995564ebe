#pragma once
// One prize bracket of "tournaments": the worst final rank it covers and its three rewards.

#include <array>

#include "state/tables/cells/RewardData.h"

namespace delve {

struct TournamentConfig {
    int Rank = 0;
    std::array<RewardData, 3> Rewards{};
};

}  // namespace delve
