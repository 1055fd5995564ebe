#pragma once
// One row of "crafting": one step of upgrade costs, addressed by position.

#include <array>
#include <cstdint>

namespace delve {

struct CraftingConfig {
    // Entry k is the amount of the material of BlockType value k (Grass to Gold).
    std::array<std::int64_t, 6> Materials{};
    std::int64_t Relics = 0;
};

}  // namespace delve
