#pragma once
// Reads "chests" (header skipped) for one chest: every row gives one entry, its weight from
// column 2 + the chest's ChestEnum value.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "core/numbers/WeightedObject.h"
#include "state/enums/ChestEnum.h"
#include "state/tables/gear/ChestRewardConfig.h"

namespace delve {

class ChestParser {
public:
    ChestParser() = delete;

    [[nodiscard]] static std::vector<WeightedObject<ChestRewardConfig>> ParseChests(
        std::string_view text, ChestEnum chest);
};

}  // namespace delve
