#pragma once
// Reads "chunk_generating" and "boss_chunk_generating" (header skipped). Columns 6 up to the
// eighth-last cell are the weighted materials, BlockType value = column - 6; columns 11 to 17 are
// read by position.
// A cell that is missing or cannot be read raises ConfigLoadError.

#include <string_view>
#include <vector>

#include "state/tables/world/ChunkGeneratingConfig.h"

namespace delve {

class ChunkGeneratingParser {
public:
    ChunkGeneratingParser() = delete;

    [[nodiscard]] static std::vector<ChunkGeneratingConfig> ParseChunkGeneratings(
        std::string_view text);
};

}  // namespace delve
