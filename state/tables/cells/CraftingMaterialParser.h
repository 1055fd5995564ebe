#pragma once
// Reads "crafting_materials" (header skipped; every row needs five cells, a cell that is missing
// or cannot be read raises ConfigLoadError) and the material cell: a BlockType member name, "_"
// and the starting row (Stone_4); an empty cell is no material, and a missing or unreadable part
// of the cell raises TSVExtracting::Error with the reader's message.

#include <optional>
#include <string_view>
#include <vector>

#include "state/tables/cells/MaterialData.h"
#include "state/tables/gear/CraftingMaterialConfig.h"

namespace delve {

class CraftingMaterialParser {
public:
    CraftingMaterialParser() = delete;

    [[nodiscard]] static std::optional<MaterialData> ParseMaterialOrNull(std::string_view cell);
    [[nodiscard]] static std::vector<CraftingMaterialConfig> ParseCraftingMaterial(
        std::string_view text);
};

}  // namespace delve
