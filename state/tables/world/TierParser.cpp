/*
 * Turns two tab-separated tables into lists of config records, one per row after the first and in
 * row order; the two parsers differ in the record they build.
 */
#include "state/tables/world/TierParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<TierConfig> TierParser::ParseTiers(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<TierConfig> tiers;
    // Row 0 is the header, so text with no rows or with the header alone gives an empty list.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        tiers.push_back({row.Int(0), row.Int(1), row.Float(2)});
    }
    return tiers;
}

std::vector<RankConfig> TierParser::ParseRanks(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<RankConfig> ranks;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        ranks.push_back({row.Int(0), row.Enum<RankEnum>(1)});
    }
    return ranks;
}

}  // namespace delve
