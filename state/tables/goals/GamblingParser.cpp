/*
 * Turns the gambling table into level rows by pairing each reward cell with the reward kind that
 * the first row names for its column. The kinds are read once, before any level, and each level
 * row then looks them up by column offset. Levels keep the order of their rows.
 */
#include "state/tables/goals/GamblingParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<GamblingConfig> GamblingParser::ParseGamblings(std::string_view text) {
    constexpr int kFirstRewardColumn = 2;
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<GamblingConfig> levels;
    if (rows.empty()) return levels;
    // Columns 0 and 1 of the first row are titles; from column 2 on it names the reward kinds.
    std::vector<RewardEnum> kinds;
    const TableRow header(rows[0], 0);
    for (int c = kFirstRewardColumn; c < header.Size(); ++c) {
        kinds.push_back(header.Enum<RewardEnum>(c));
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        GamblingConfig level;
        level.Level = row.Int(0);
        level.FailChance = row.Float(1);
        // The row's own length bounds this loop, so a cell beyond the last named kind is reached
        // and stops the load instead of being dropped. Column 4, for example, takes kinds[2]; with
        // only two kinds named, it fails. Fail does not return, so the look-up below stays in
        // range.
        for (int c = kFirstRewardColumn; c < row.Size(); ++c) {
            const auto kind = static_cast<std::size_t>(c - kFirstRewardColumn);
            if (kind >= kinds.size()) {
                row.Fail(c, "the first row names no reward kind for this column");
            }
            const AmountAndWeight cell = row.AmountWeight(c);
            level.Rewards.push_back({cell.Weight, RewardData{kinds[kind], cell.Amount}});
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace delve
