#pragma once
// Where a touch reaches a block: the first of its aim points (its centre, the middle of its top
// face, then the corners of the top and of the bottom) that the camera shows on the screen and
// the interface leaves uncovered, as a person aims at the part of a block left in view. The point
// depends only on the block's bounds, the camera's view and the cover, so it is kept for each
// block's place in the player's walk of the blocks while all three stay the same to the bit: a
// still camera over a still chunk projects nothing again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/player/CameraView.h"
#include "app/player/InterfaceLookup.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"

namespace delve::app::player {

class BlockAim {
public:
    // The view and cover the next answers are for; the points kept are forgotten when either
    // differs from the last look's.
    void Look(const CameraView& view, const InterfaceLookup::Cover& cover);
    // Where to touch the block at this place of the walk, with these bounds; nothing when no aim
    // point is in view.
    [[nodiscard]] std::optional<engine::Vector2> At(std::size_t place,
                                                    const engine::Bounds& bounds);

    // The same, worked out afresh.
    [[nodiscard]] static std::optional<engine::Vector2> Find(const CameraView& view,
                                                             const InterfaceLookup::Cover& cover,
                                                             const engine::Bounds& bounds);

private:
    struct Kept {
        engine::Bounds bounds;
        std::optional<engine::Vector2> at;
        bool valid = false;
    };
    std::optional<CameraView> m_view;
    const InterfaceLookup::Cover* m_cover = nullptr;
    std::uint64_t m_coverSerial = 0;
    std::vector<Kept> m_kept;
};

}  // namespace delve::app::player
