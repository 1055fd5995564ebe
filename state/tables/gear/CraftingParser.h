#pragma once
// Reads "crafting" (header skipped): column 1 the relics, columns 2 to 7 the six materials.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/gear/CraftingConfig.h"

namespace delve {

class CraftingParser {
public:
    CraftingParser() = delete;

    [[nodiscard]] static std::vector<CraftingConfig> ParseCrafting(std::string_view text);
};

}  // namespace delve
