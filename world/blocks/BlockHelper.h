#pragma once
// How hard each kind of block is: its factor on the biome's block hit points.

#include "state/enums/BlockType.h"

namespace delve {

class BlockHelper {
public:
    BlockHelper() = delete;
    [[nodiscard]] static float GetBlockHpMultiplier(BlockType type);
};

}  // namespace delve
