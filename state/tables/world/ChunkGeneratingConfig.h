#pragma once
// One row of "chunk_generating" or "boss_chunk_generating": how the chunks from a chunk on are
// filled with blocks (block budget, counts of large and medium blocks, the material mix, gold,
// diamonds and TNT).

#include <vector>

#include "core/numbers/WeightedObject.h"
#include "state/enums/BlockType.h"

namespace delve {

struct ChunkGeneratingConfig {
    int Chunk = 0;      // first chunk the row applies to
    int MaxBlocks = 0;  // block budget, in unit blocks
    int FourBlockMin = 0;
    int FourBlockMax = 0;
    int TwoBlockMin = 0;
    int TwoBlockMax = 0;
    std::vector<WeightedObject<BlockType>> Materials;  // Grass to Metal with their weights
    int GoldBlockAverage = 0;
    int DiamondMin = 0;
    int DiamondMax = 0;
    float DiamondChance = 0.0f;
    int TNTMin = 0;
    int TNTMax = 0;
    float TNTChance = 0.0f;
};

}  // namespace delve
