#pragma once
// The floor of one chunk in cells, relative to the chunk's origin: ten columns (x from -5 to 4)
// by sixteen rows (z from -7 to 8), and the height blocks may be stacked to.

namespace delve {

struct Playfield {
    static constexpr int kMinX = -5;
    static constexpr int kMaxX = 4;
    static constexpr int kMinZ = -7;
    static constexpr int kMaxZ = 8;
    static constexpr int kMaxHeight = 16;
    // One chunk's depth along the corridor.
    static constexpr float kChunkDepth = 30.0f;

    // Whether a cube of `edge` cells whose lowest corner is the cell (x, y, z) lies on the floor.
    static constexpr bool Contains(int x, int y, int z, int edge) {
        return x >= kMinX && x + edge - 1 <= kMaxX && z >= kMinZ && z + edge - 1 <= kMaxZ &&
               y >= 0 && y + edge <= kMaxHeight;
    }
};

}  // namespace delve
