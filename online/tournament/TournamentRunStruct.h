#pragma once
// One ghost run: another player's recorded tournament run as the standings replay it.

#include <cstdint>
#include <string>
#include <vector>

namespace delve {

struct TournamentRunStruct {
    std::string PlayerId;
    std::string DisplayName;
    // Two ASCII letters, or "" when the row had no usable region.
    std::string RegionTag;
    // Seconds this ghost starts after the player's tournament start.
    std::int32_t Variation = 0;
    std::vector<std::int16_t> Run;
    // -1 while the ghost has not started; 0 after loading.
    std::int16_t CurrentScore = 0;
};

}  // namespace delve
