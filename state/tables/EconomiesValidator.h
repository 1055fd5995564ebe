#pragma once
// Checks once after a load that the tables fit together in the ways the rules rely on without
// guarding: every divisor the rules take from a table is at least 1 (hit points, budgets, gold
// averages, berry requirements, the spans between goal stars), every price a purchase loop adds up
// is above 0, the gamble pays no coins (its scene keeps no coin wallet), the look-ups by chunk and
// level have a row for 0 and ascend, rows addressed by position are where they belong (heroes,
// perk rows, gears and their crafting rows one to one, seven boosters), every weighted list has
// a positive total, and every placement, skill, shop item and trophy tier the game asks for has
// its row. Each issue names the table, the row and the column.

#include <vector>

#include "state/tables/loading/ConfigIssue.h"

namespace delve {

class Economies;

class EconomiesValidator {
public:
    EconomiesValidator() = delete;

    [[nodiscard]] static std::vector<ConfigIssue> Validate(const Economies& economies);
};

}  // namespace delve
