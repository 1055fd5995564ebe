#pragma once
// Reads "gifts" (header skipped): a reward and its whole-number weight per row.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "core/numbers/WeightedObject.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

class GiftParser {
public:
    GiftParser() = delete;

    [[nodiscard]] static std::vector<WeightedObject<RewardData>> ParseGiftRewards(
        std::string_view text);
};

}  // namespace delve
