/*
 * Turns each row after the header into a drill level with its optional reward, in table order;
 * levels are neither sorted nor compared here, and repeated ones are kept.
 */
#include "state/tables/gear/DrillParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<DrillConfig> DrillParser::ParseDrills(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<DrillConfig> drills;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        DrillConfig drill;
        drill.Level = row.Int(0);
        drill.Reward = row.DirectOptionalReward(1);
        drills.push_back(drill);
    }
    return drills;
}

}  // namespace delve
