#pragma once
// Reads "tournaments" (the first row names the reward kinds of columns 1 on) and
// "tournamentTiers" (header skipped). Both texts are read with one tab appended, which keeps an
// empty last cell of the last row; a final line feed is dropped first so that it adds no row.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string>
#include <string_view>
#include <vector>

#include "state/tables/goals/TournamentConfig.h"
#include "state/tables/goals/TournamentTierConfig.h"

namespace delve {

class TournamentParser {
public:
    TournamentParser() = delete;

    [[nodiscard]] static std::vector<TournamentConfig> ParseTournaments(std::string_view text);
    [[nodiscard]] static std::vector<TournamentTierConfig> ParseTournamentTiers(
        std::string_view text);
    // The text as both tables read it: without its final line feed, with one tab appended.
    [[nodiscard]] static std::string WithTrailingTab(std::string_view text);
};

}  // namespace delve
