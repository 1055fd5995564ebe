#pragma once
// Reads "gambling": the first row names the reward kind of each column from column 2 on; every
// further row is a level, its fail chance and one amount-and-weight cell per reward column.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/goals/GamblingConfig.h"

namespace delve {

class GamblingParser {
public:
    GamblingParser() = delete;

    [[nodiscard]] static std::vector<GamblingConfig> ParseGamblings(std::string_view text);
};

}  // namespace delve
