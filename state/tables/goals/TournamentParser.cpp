#include "state/tables/goals/TournamentParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::string TournamentParser::WithTrailingTab(std::string_view text) {
    // Without this, a text ending in a line feed would get a last row of one empty cell from the
    // appended tab, and that row stops the load. Only the final line feed goes, as in every other
    // table: an empty line before it is still a row (a carriage return left before the tab is
    // trimmed away with its cell).
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::string tabbed(text);
    tabbed += '\t';
    return tabbed;
}

std::vector<TournamentConfig> TournamentParser::ParseTournaments(std::string_view text) {
    std::vector<TournamentConfig> brackets;
    const std::vector<TSVRow> plain = TSVParser::Parse(text);
    if (plain.empty()) return brackets;
    // Column 0 of the first row is a title; every further cell names a reward kind.
    std::vector<RewardEnum> kinds;
    const TableRow header(plain[0], 0);
    for (int c = 1; c < header.Size(); ++c) kinds.push_back(header.Enum<RewardEnum>(c));

    const std::vector<TSVRow> rows = TSVParser::Parse(WithTrailingTab(text));
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        TournamentConfig bracket;
        bracket.Rank = row.Int(0);
        for (std::size_t k = 0; k < bracket.Rewards.size(); ++k) {
            const int column = 1 + static_cast<int>(k);
            if (k >= kinds.size())
                row.Fail(column, "the first row names no reward kind for this column");
            bracket.Rewards[k] = RewardData{kinds[k], row.Big(column)};
        }
        brackets.push_back(bracket);
    }
    return brackets;
}

std::vector<TournamentTierConfig> TournamentParser::ParseTournamentTiers(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(WithTrailingTab(text));
    std::vector<TournamentTierConfig> tiers;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        TournamentTierConfig tier;
        tier.Tier = row.Enum<TournamentTier>(0);
        tier.Bonus = row.DirectBonus(1);
        tier.Requirement = row.Int(2);
        tiers.push_back(tier);
    }
    return tiers;
}

}  // namespace delve
