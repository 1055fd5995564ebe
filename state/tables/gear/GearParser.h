#pragma once
// Reads "gears" and "gear_set" (headers skipped). Columns 1 and 3 of "gears" are not read.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/gear/GearConfig.h"
#include "state/tables/gear/GearSet.h"

namespace delve {

class GearParser {
public:
    GearParser() = delete;

    [[nodiscard]] static std::vector<GearConfig> ParseGears(std::string_view text);
    [[nodiscard]] static std::vector<GearSet> ParseGearSets(std::string_view text);
};

}  // namespace delve
