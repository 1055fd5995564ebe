#pragma once
// A bonus cell: a BonusTypeEnum member name, a capital X and the amount (AllDamageX1.5); further
// parts are ignored. A missing or unreadable part raises TSVExtracting::Error with the table
// reader's message, whose column is the part's position in the split cell.

#include <string_view>

#include "state/tables/cells/BonusMultConfig.h"

namespace delve {

class BonusMultParser {
public:
    BonusMultParser() = delete;

    [[nodiscard]] static BonusMultConfig ParseBonusMultConfig(std::string_view cell);
};

}  // namespace delve
