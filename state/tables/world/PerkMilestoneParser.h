#pragma once
// Reads "perk_milestones", whose first row carries the perk levels (after a title cell) and
// whose further rows give each hero's bonus per level, and the mini-milestone tables (header
// skipped; the bonus cell of column 0 of each row).
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/cells/BonusMultConfig.h"
#include "state/tables/world/PerkMilestoneConfig.h"

namespace delve {

class PerkMilestoneParser {
public:
    PerkMilestoneParser() = delete;

    [[nodiscard]] static std::vector<int> ParsePerkMilestonesLevels(std::string_view text);
    [[nodiscard]] static std::vector<PerkMilestoneConfig> ParsePerkMilestones(
        std::string_view text);
    [[nodiscard]] static std::vector<BonusMultConfig> ParseMiniMilestones(std::string_view text);
};

}  // namespace delve
