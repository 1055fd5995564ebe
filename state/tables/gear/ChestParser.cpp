/*
 * Builds the weighted reward list of one chest; the rows are shared by the chests and only the
 * weight column differs.
 */
#include "state/tables/gear/ChestParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<WeightedObject<ChestRewardConfig>> ChestParser::ParseChests(std::string_view text,
                                                                        ChestEnum chest) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<WeightedObject<ChestRewardConfig>> entries;
    // Columns 0 and 1 hold the reward and rarity, so a chest of value 1 takes its weight from
    // column 3.
    const int weightColumn = 2 + ToUnderlying(chest);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        ChestRewardConfig reward{row.Reward(0), row.Enum<RarityEnum>(1)};
        entries.push_back({row.Float(weightColumn), reward});
    }
    return entries;
}

}  // namespace delve
