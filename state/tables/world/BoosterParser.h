#pragma once
// Reads "boosters" (header skipped): row i is the booster of BoosterEnum value i.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/world/BoosterConfig.h"

namespace delve {

class BoosterParser {
public:
    BoosterParser() = delete;

    [[nodiscard]] static std::vector<BoosterConfig> ParseBoosters(std::string_view text);
};

}  // namespace delve
