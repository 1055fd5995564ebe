#pragma once
// Reads "heros" (header skipped). The columns put CostMultiplier before MilestoneMultiplier.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/world/HeroConfig.h"

namespace delve {

class HeroParser {
public:
    HeroParser() = delete;

    [[nodiscard]] static std::vector<HeroConfig> ParseHeros(std::string_view text);
};

}  // namespace delve
