#pragma once
// Reads "biomes" (header skipped): one BiomeConfig per row, in ascending Chunk order.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/world/BiomeConfig.h"

namespace delve {

class BiomeParser {
public:
    BiomeParser() = delete;

    [[nodiscard]] static std::vector<BiomeConfig> ParseBiomes(std::string_view text);
};

}  // namespace delve
