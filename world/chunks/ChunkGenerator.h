#pragma once
// Lays out a generated chunk or a boss arena from one row of the chunk tables and one chunk map:
// how many large, medium and small blocks, of which materials, where they stand and how they
// stack. Every draw after the gold target comes from PredictableRandom reseeded with the chunk
// number and the prestige and retry counts, so the same chunk always gets the same blocks.
//
// The plan is pure data; the chunk hub turns it into pooled blocks.

#include <string>
#include <vector>

#include "core/numbers/WeightedObject.h"
#include "platform/engine/math/Vector3.h"
#include "state/enums/BlockType.h"
#include "state/tables/world/ChunkGeneratingConfig.h"
#include "state/tables/world/ChunkMapConfig.h"
#include "state/tables/world/SpawnSpot.h"
#include "world/chunks/BlockSize.h"
#include "world/chunks/BlockSpawnPoint.h"

namespace delve::engine {
class GameObject;
}

namespace delve::io {
class Json;
}

namespace delve {

struct ChunkLayout {
    // In plan order: 4-blocks, then 2-blocks, then 1-blocks.
    std::vector<BlockSpawnPoint> Blocks;
    // What the chunk's health and gold reward are reckoned from.
    int BlocksInChunk = 0;
    int GoldBlocks = 0;
};

class ChunkGenerator {
public:
    ChunkGenerator() = delete;

    static constexpr const char* kBossBlockPath = "Blocks/BigBossCube_4x4";
    static constexpr const char* kVillainBlockPath = "Blocks/ZeVerez";

    // "Blocks/StoneCube_2x2".
    static std::string GetTemplatePath(BlockType type, int size);
    // As above, with "_Top" and the like for the kinds that have column variants.
    static std::string GetTemplatePath(BlockType type, int size, BlockAlignment alignment);

    // Takes the arena's corner (where the boss stands) out of a copy of map 0.
    static void RemoveSpawnLocationsForBossFight(std::vector<WeightedObject<SpawnSpot>>& spots);

    // The planned blocks standing on the column (x, z).
    static std::vector<const BlockSpawnPoint*> GetBlocksNearCoordinates(
        const std::vector<BlockSpawnPoint>& points, float x, float z);

    // The whole layout. `map` is map 0 for a boss arena and map chunk mod 5 otherwise
    // (ChunkMapIndex); `villainBattle` puts the villain in the boss's place.
    static ChunkLayout PlanFromConfig(const ChunkGeneratingConfig& row, const ChunkMapConfig& map,
                                      const engine::Vector3& pos, int chunk, int prestige,
                                      int retryNumber, bool bossFight, bool villainBattle);

    static int ChunkMapIndex(int chunk, bool bossFight);

    // Plans the layout and makes its blocks from the pools under container.
    static ChunkLayout GenerateFromConfig(const ChunkGeneratingConfig& row,
                                          const ChunkMapConfig& map, const engine::Vector3& pos,
                                          int chunk, int prestige, int retryNumber,
                                          engine::GameObject* container, bool bossFight,
                                          bool villainBattle);
    // Makes the planned blocks, in plan order; a path without a template is logged and skipped.
    static void Instantiate(const ChunkLayout& layout, engine::GameObject* container);

    // A hand-made chunk's blocks, one per active placeholder of the instantiated template;
    // returns how many were made.
    static int GenerateFromPlaceholders(engine::GameObject& chunkTemplate,
                                        engine::GameObject* container);
    // "Blocks/" + type + "Cube_" + edge + "x" + edge [+ "_" + alignment for Top, Middle, Bottom].
    static std::string GetTemplatePath(BlockType type, BlockSize size, BlockAlignment alignment);

    // The player's level at pos: the counts, or false (logged) when the level does not pass
    // CustomLevelCheck, and then nothing is made and the chunk is to be generated instead.
    static bool GenerateFromCustomLevel(const io::Json& level, const engine::Vector3& pos,
                                        engine::GameObject* container, ChunkLayout& counts);
};

}  // namespace delve
