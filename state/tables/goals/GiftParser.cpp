/*
 * Builds the weighted gift list in row order, starting at row 1 so that a table holding only its
 * header gives an empty list.
 */
#include "state/tables/goals/GiftParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<WeightedObject<RewardData>> GiftParser::ParseGiftRewards(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<WeightedObject<RewardData>> gifts;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        const RewardData reward = row.DirectReward(0);
        // The weight comes first in the braces and is widened from the whole number in column 1 to
        // the float that the weighted entry holds.
        gifts.push_back({static_cast<float>(row.Int(1)), reward});
    }
    return gifts;
}

}  // namespace delve
