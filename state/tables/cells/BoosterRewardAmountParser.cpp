/*
 * Reads part 1 of the split cell alone, so a cell without an X ends in the error handler.
 */
#include "state/tables/cells/BoosterRewardAmountParser.h"

#include "core/config/TSVExtracting.h"
#include "state/tables/cells/CellParts.h"

namespace delve {

float BoosterRewardAmountParser::ParseBoosterRewardAmount(std::string_view cell) {
    const TSVRow parts = CellParts::Split(cell, 'X');
    return TSVExtracting::asFloat(parts, 1, TSVExtracting::toError<float>(parts));
}

}  // namespace delve
