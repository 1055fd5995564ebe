/*
 * Splits the cell once and reads the kind before the amount, so AddToGemsX50 becomes AddToGems and
 * 50, and a bad kind is raised first.
 */
#include "state/tables/cells/RewardParser.h"

#include "core/config/TSVExtracting.h"
#include "state/tables/cells/CellParts.h"

namespace delve {

RewardData RewardParser::ParseReward(std::string_view cell) {
    const TSVRow parts = CellParts::Split(cell, 'X');
    RewardData reward;
    reward.Type =
        TSVExtracting::asEnum<RewardEnum>(parts, 0, TSVExtracting::toError<RewardEnum>(parts));
    reward.Amount = TSVExtracting::asBigDouble(parts, 1, TSVExtracting::toError<BigDouble>(parts));
    return reward;
}

}  // namespace delve
