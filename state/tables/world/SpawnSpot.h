#pragma once
// A place on a chunk's floor where a block may start: the cell (X, Z), the height already filled
// there and the largest block edge that may start on it.

namespace delve {

struct SpawnSpot {
    int X = 0;
    int Height = 0;
    int Z = 0;
    int MaxSize = 0;

    friend bool operator==(const SpawnSpot&, const SpawnSpot&) = default;
};

}  // namespace delve
