/*
 * Turns the text of the booster table into BoosterConfig records whose place in the list is their
 * meaning.
 */
#include "state/tables/world/BoosterParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<BoosterConfig> BoosterParser::ParseBoosters(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<BoosterConfig> boosters;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        BoosterConfig booster;
        booster.BoosterID = row.Text(0);
        booster.InitialGemCost = row.Int(1);
        booster.GemCostIncrease = row.Int(2);
        booster.RewardAmount = row.BoosterAmount(3);
        // The first row after the header lands at index 0, so moving table rows changes which
        // BoosterEnum value they serve.
        boosters.push_back(std::move(booster));
    }
    return boosters;
}

}  // namespace delve
