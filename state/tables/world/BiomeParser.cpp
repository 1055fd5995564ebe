/*
 * Turns the text of the biome table into BiomeConfig records, one for each row after the header.
 * Nothing is sorted or checked for order here, so the ascending Chunk order has to be in the text
 * already.
 */
#include "state/tables/world/BiomeParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<BiomeConfig> BiomeParser::ParseBiomes(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<BiomeConfig> biomes;
    // One slot more than needed, as the count includes the header.
    biomes.reserve(rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        BiomeConfig biome;
        biome.BiomeIndex = row.Int(0);
        biome.Chunk = row.Int(1);
        biome.BlockHP = row.Big(2);
        biome.BlockReward = row.Big(3);
        biome.MiniBossHP = row.Big(4);
        biome.MiniBossReward = row.Big(5);
        biome.BossHP = row.Big(6);
        biome.BossReward = row.Big(7);
        biomes.push_back(biome);
    }
    return biomes;
}

}  // namespace delve
