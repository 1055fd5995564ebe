#pragma once
// The block templates "Blocks/<Type>Cube_<e>x<e>" and their "_Top", "_Middle" and "_Bottom"
// variants for every kind and size of the block catalogue: a box collider of the block's edge on
// the "Blocks" layer, a box mesh whose vertex colours carry its ambient occlusion (the material
// carries its colour: a Top variant lighter, a Bottom one darker), and the block itself, whose
// children on breaking are the plain templates of the next size down (a Four splits into eight
// Twos, a Two into eight Ones; TNT does not split).

#include <string>

#include "platform/engine/math/Color.h"
#include "state/enums/BlockType.h"

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

// The base colour of a kind of block.
engine::Color BlockColor(BlockType type);

// Registers every template of BlockCatalogue::TemplatePaths(); returns how many.
int RegisterBlockTemplates(engine::Resources& resources);

}  // namespace delve::scenes
