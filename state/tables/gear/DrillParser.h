#pragma once
// Reads "drills" (header skipped; every row needs two cells; an empty reward is none).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/gear/DrillConfig.h"

namespace delve {

class DrillParser {
public:
    DrillParser() = delete;

    [[nodiscard]] static std::vector<DrillConfig> ParseDrills(std::string_view text);
};

}  // namespace delve
