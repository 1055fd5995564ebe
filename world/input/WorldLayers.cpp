/*
 * Ties the layer numbers to the names from which SwipeInput builds its ray mask.
 */
#include "world/input/WorldLayers.h"

#include "platform/engine/physics/LayerMask.h"

namespace delve {

void WorldLayers::Define() {
    engine::LayerMask::Define(kBlocks, kBlocksName);
    engine::LayerMask::Define(kSwipeable, kSwipeableName);
}

}  // namespace delve
