#pragma once
// Reads one chunk map (no header; every cell an integer). A cell of row r and column c holding
// v > 0 adds the spot (c - 5, 0, 8 - r, v); cells of 0 or less add nothing.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/world/ChunkMapConfig.h"

namespace delve {

class ChunkMapParser {
public:
    ChunkMapParser() = delete;

    [[nodiscard]] static ChunkMapConfig ParseChunkMap(std::string_view text);
};

}  // namespace delve
