#pragma once
// One chunk map ("ChunkMaps/chunk_map_" and its number): the spots of a 10 by 16 floor where
// blocks may start, in map order (rows from the first line down, cells left to right).

#include <vector>

#include "core/numbers/WeightedObject.h"
#include "state/tables/world/SpawnSpot.h"

namespace delve {

struct ChunkMapConfig {
    std::vector<SpawnSpot> ChunkMap;

    // A fresh copy to lay a chunk out on: one entry of weight 1 per spot, in order. The layout
    // changes the copy, never the table.
    [[nodiscard]] std::vector<WeightedObject<SpawnSpot>> ChunkMapClone() const {
        std::vector<WeightedObject<SpawnSpot>> spots;
        spots.reserve(ChunkMap.size());
        for (const SpawnSpot& spot : ChunkMap) spots.push_back({1.0f, spot});
        return spots;
    }
};

}  // namespace delve
