/*
 * Cuts the cell once and reads both values from that row, amount first, so when both parts are bad
 * the error raised is the amount's.
 */
#include "state/tables/cells/AmountAndWeightParser.h"

#include "core/config/TSVExtracting.h"
#include "state/tables/cells/CellParts.h"

namespace delve {

AmountAndWeight AmountAndWeightParser::ParseAmountAndWeight(std::string_view cell) {
    const TSVRow parts = CellParts::Split(cell, 'X');
    AmountAndWeight value;
    value.Amount = TSVExtracting::asBigDouble(parts, 0, TSVExtracting::toError<BigDouble>(parts));
    value.Weight = TSVExtracting::asFloat(parts, 1, TSVExtracting::toError<float>(parts));
    return value;
}

}  // namespace delve
