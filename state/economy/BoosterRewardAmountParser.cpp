/*
 * Reads the amount of a reward cell as a float: AddToGemsX50 gives 50, and the kind is not
 * checked.
 */
#include "state/economy/BoosterRewardAmountParser.h"

#include "core/TSVExtracting.h"
#include "state/economy/CellParts.h"

namespace delve {

float BoosterRewardAmountParser::ParseBoosterRewardAmount(std::string_view cell) {
    const TSVRow parts = CellParts::Split(cell, 'X');
    return TSVExtracting::asFloat(parts, 1, TSVExtracting::toError<float>(parts));
}

}  // namespace delve
