#pragma once
// The object layers of the mining world that taps are cast against.

namespace delve {

struct WorldLayers {
    static constexpr int kBlocks = 8;
    static constexpr int kSwipeable = 9;
    static constexpr const char* kBlocksName = "Blocks";
    static constexpr const char* kSwipeableName = "Swipeable";

    // Names the two layers (again); safe to call any number of times.
    static void Define();
};

}  // namespace delve
