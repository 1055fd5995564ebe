#pragma once
// One row of "biomes": how strong and rewarding blocks and bosses are from a chunk on, and the
// biome whose look and sound those chunks use.

#include "core/numbers/BigDouble.h"

namespace delve {

struct BiomeConfig {
    int BiomeIndex = 0;
    int Chunk = 0;  // first chunk the row applies to
    BigDouble BlockHP;
    BigDouble BlockReward;  // also the unit of coin rewards
    BigDouble MiniBossHP;
    BigDouble MiniBossReward;
    BigDouble BossHP;
    BigDouble BossReward;
};

}  // namespace delve
