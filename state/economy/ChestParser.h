#pragma once
// Reads "chests" (header skipped) for one chest: every row gives one entry, its weight from
// column 2 + the chest's ChestEnum value.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "core/WeightedObject.h"
#include "state/ChestEnum.h"
#include "state/economy/ChestRewardConfig.h"

namespace delve {

class ChestParser {
public:
    ChestParser() = delete;

    [[nodiscard]] static std::vector<WeightedObject<ChestRewardConfig>> ParseChests(
        std::string_view text, ChestEnum chest);
};

}  // namespace delve
