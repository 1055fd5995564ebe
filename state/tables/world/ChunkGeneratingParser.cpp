/*
 * Turns the text of a chunk generation table into ChunkGeneratingConfig records, reading a run of
 * material weights between fixed columns.
 */
#include "state/tables/world/ChunkGeneratingParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<ChunkGeneratingConfig> ChunkGeneratingParser::ParseChunkGeneratings(
    std::string_view text) {
    constexpr int kFirstMaterialColumn = 6;
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<ChunkGeneratingConfig> configs;
    configs.reserve(rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        ChunkGeneratingConfig config;
        config.Chunk = row.Int(0);
        config.MaxBlocks = row.Int(1);
        config.FourBlockMin = row.Int(2);
        config.FourBlockMax = row.Int(3);
        config.TwoBlockMin = row.Int(4);
        config.TwoBlockMax = row.Int(5);
        // The material columns run up to the eighth-last cell, whatever the row's length; the
        // fixed columns below are read by position.
        for (int column = kFirstMaterialColumn; column < row.Size() - 7; ++column) {
            // A row of 18 cells covers columns 6 to 10 here, giving BlockType values 0 to 4. A
            // weight of 0 is stored as well. The type comes from the column alone, so the material
            // columns must follow the order of the enum.
            config.Materials.push_back(
                {row.Float(column), static_cast<BlockType>(column - kFirstMaterialColumn)});
        }
        // These reads reach column 17, so a row needs at least 18 cells.
        config.GoldBlockAverage = row.Int(11);
        config.DiamondMin = row.Int(12);
        config.DiamondMax = row.Int(13);
        config.DiamondChance = row.Float(14);
        config.TNTMin = row.Int(15);
        config.TNTMax = row.Int(16);
        config.TNTChance = row.Float(17);
        configs.push_back(std::move(config));
    }
    return configs;
}

}  // namespace delve
