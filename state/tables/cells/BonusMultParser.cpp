/*
 * Reads the kind and then the amount from one split row; the cut is case-sensitive, so a kind
 * whose name held a capital X would be torn apart.
 */
#include "state/tables/cells/BonusMultParser.h"

#include "core/config/TSVExtracting.h"
#include "state/tables/cells/CellParts.h"

namespace delve {

BonusMultConfig BonusMultParser::ParseBonusMultConfig(std::string_view cell) {
    const TSVRow parts = CellParts::Split(cell, 'X');
    BonusMultConfig bonus;
    bonus.BonusType = TSVExtracting::asEnum<BonusTypeEnum>(
        parts, 0, TSVExtracting::toError<BonusTypeEnum>(parts));
    bonus.Amount = TSVExtracting::asFloat(parts, 1, TSVExtracting::toError<float>(parts));
    return bonus;
}

}  // namespace delve
