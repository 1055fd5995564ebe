#pragma once
// A reward cell: a RewardEnum member name, a capital X and the amount as a big number text
// (AddToGemsX50 is 50 gems); further parts are ignored. A missing or unreadable part raises
// TSVExtracting::Error with the table reader's message, whose column is the part's position in the
// split cell.

#include <string_view>

#include "state/tables/cells/RewardData.h"

namespace delve {

class RewardParser {
public:
    RewardParser() = delete;

    [[nodiscard]] static RewardData ParseReward(std::string_view cell);
};

}  // namespace delve
