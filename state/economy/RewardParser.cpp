/*
 * Splits a reward cell at 'X' into kind and amount: AddToGemsX50 gives the RewardEnum member named
 * AddToGems and a BigDouble of 50.
 */
#include "state/economy/RewardParser.h"

#include "core/TSVExtracting.h"
#include "state/economy/CellParts.h"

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
