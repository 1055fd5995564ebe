#pragma once
// One block a layout has planned: its kind, the template it is made from and the centre it
// stands at. A small block's template is chosen only once its whole column is known.

#include <string>

#include "platform/engine/math/Vector3.h"
#include "state/enums/BlockType.h"

namespace delve {

struct BlockSpawnPoint {
    BlockType Type = BlockType::Invalid;
    std::string TemplatePath;
    engine::Vector3 Coordinates;

    friend bool operator==(const BlockSpawnPoint& a, const BlockSpawnPoint& b) {
        return a.Type == b.Type && a.TemplatePath == b.TemplatePath &&
               a.Coordinates.x == b.Coordinates.x && a.Coordinates.y == b.Coordinates.y &&
               a.Coordinates.z == b.Coordinates.z;
    }
};

}  // namespace delve
