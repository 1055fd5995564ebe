#pragma once
// A booster amount cell: any text, a capital X and the amount (DamageMultiplierX0.5 is 0.5); the
// text before the X is not read and further parts are ignored.
// A missing or unreadable amount raises TSVExtracting::Error with the table reader's message.

#include <string_view>

namespace delve {

class BoosterRewardAmountParser {
public:
    BoosterRewardAmountParser() = delete;

    [[nodiscard]] static float ParseBoosterRewardAmount(std::string_view cell);
};

}  // namespace delve
