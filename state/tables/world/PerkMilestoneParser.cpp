/*
 * Reads perk levels and perk bonuses as two separate lists that belong together by position, and
 * reads mini-milestones as a plain list of bonuses.
 */
#include "state/tables/world/PerkMilestoneParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<int> PerkMilestoneParser::ParsePerkMilestonesLevels(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<int> levels;
    if (rows.empty()) return levels;
    const TableRow row(rows[0], 0);
    // Column c goes to index c - 1, the same shift as for Items below, so levels[0] belongs to
    // Items[0].
    for (int c = 1; c < row.Size(); ++c) levels.push_back(row.Int(c));
    return levels;
}

std::vector<PerkMilestoneConfig> PerkMilestoneParser::ParsePerkMilestones(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<PerkMilestoneConfig> configs;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        PerkMilestoneConfig config;
        config.Hero = row.Int(0);
        // The row's own length sets the number of bonuses; it is not compared with the number of
        // levels.
        for (int c = 1; c < row.Size(); ++c) config.Items.push_back(row.Bonus(c));
        configs.push_back(std::move(config));
    }
    return configs;
}

std::vector<BonusMultConfig> PerkMilestoneParser::ParseMiniMilestones(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<BonusMultConfig> milestones;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Cells after column 0 are not read.
        milestones.push_back(TableRow(rows[i], static_cast<int>(i)).Bonus(0));
    }
    return milestones;
}

}  // namespace delve
