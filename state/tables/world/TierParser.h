#pragma once
// Reads "tiers" and "ranks" (headers skipped).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/goals/RankConfig.h"
#include "state/tables/world/TierConfig.h"

namespace delve {

class TierParser {
public:
    TierParser() = delete;

    [[nodiscard]] static std::vector<TierConfig> ParseTiers(std::string_view text);
    [[nodiscard]] static std::vector<RankConfig> ParseRanks(std::string_view text);
};

}  // namespace delve
