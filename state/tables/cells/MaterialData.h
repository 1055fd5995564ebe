#pragma once
// One crafting material of a gear (a material cell such as Stone_4): the material and the
// "crafting" row at which its amounts begin.

#include "state/enums/BlockType.h"

namespace delve {

struct MaterialData {
    MaterialData() = default;
    MaterialData(BlockType type, int startingPoint) : Type(type), StartingPoint(startingPoint) {}

    BlockType Type = BlockType::Grass;
    int StartingPoint = 0;
};

}  // namespace delve
