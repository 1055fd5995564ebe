#pragma once
// Reads a hand-made chunk: a JSON object whose "Blocks" array lists one block per entry,
//   {"Type": "Grass", "Size": "Two", "X": -1, "Y": 0, "Z": 2, "Alignment": "Top"}
// with the type and size by member name, the cube's lowest corner cell (whole cells relative to
// the chunk's origin) and an optional alignment (Automatic when left out).
//
// A file is taken whole or not at all: an unknown type or size, a block off the floor, two
// blocks sharing a cell or a malformed entry gives an error naming the file and the entry, and
// the chunk is then generated from the tables instead.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "state/enums/BlockType.h"
#include "world/chunks/BlockSize.h"

namespace delve {

struct HandmadeBlock {
    BlockType Type = BlockType::Grass;
    BlockSize Size = BlockSize::One;
    BlockAlignment Alignment = BlockAlignment::Automatic;
    int X = 0;
    int Y = 0;
    int Z = 0;

    [[nodiscard]] int Edge() const { return BlockEdge(Size); }
    // Where the block's centre stands relative to the chunk's origin.
    [[nodiscard]] engine::Vector3 Centre() const;
};

struct HandmadeChunkResult {
    bool ok = false;
    std::vector<HandmadeBlock> blocks;
    std::string error;
};

class HandmadeChunkFile {
public:
    HandmadeChunkFile() = delete;

    // `name` only labels the error messages.
    static HandmadeChunkResult Read(std::string_view text, std::string_view name);
};

}  // namespace delve
