/*
 * Reads a single material cell, and separately the whole table that ties gears to their materials.
 */
#include "state/tables/cells/CraftingMaterialParser.h"

#include "core/config/TSVExtracting.h"
#include "core/config/TSVParser.h"
#include "state/tables/cells/CellParts.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::optional<MaterialData> CraftingMaterialParser::ParseMaterialOrNull(std::string_view cell) {
    // Must come before the split: Split turns an empty cell into one empty part, which would then
    // be read as a BlockType name instead of meaning no material.
    if (TSVParser::Trim(cell).empty()) return std::nullopt;
    const TSVRow parts = CellParts::Split(cell, '_');
    const BlockType type =
        TSVExtracting::asEnum<BlockType>(parts, 0, TSVExtracting::toError<BlockType>(parts));
    const int start = TSVExtracting::asInt(parts, 1, TSVExtracting::toError<int>(parts));
    return MaterialData(type, start);
}

std::vector<CraftingMaterialConfig> CraftingMaterialParser::ParseCraftingMaterial(
    std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<CraftingMaterialConfig> configs;
    // Row 0 is the header, so text row i lands at position i - 1 and gear 0 comes from row 1; a
    // table with only a header gives an empty list.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        CraftingMaterialConfig config;
        config.GearIndex = row.Int(0);
        config.JellyStartingpoint = row.Int(1);
        config.Material1 = row.DirectMaterial(2);
        config.Material2 = row.DirectMaterial(3);
        config.Material3 = row.DirectMaterial(4);
        configs.push_back(config);
    }
    return configs;
}

}  // namespace delve
