#pragma once
// An amount-and-weight cell: the amount as a big number text, a capital X and the weight (100X3);
// further parts are ignored. A missing or unreadable part raises TSVExtracting::Error with the
// table reader's message, whose column is the part's position in the split cell.

#include <string_view>

#include "state/tables/cells/AmountAndWeight.h"

namespace delve {

class AmountAndWeightParser {
public:
    AmountAndWeightParser() = delete;

    [[nodiscard]] static AmountAndWeight ParseAmountAndWeight(std::string_view cell);
};

}  // namespace delve
