#pragma once
// Checks the player's custom level before the corridor lays it out: its "Blocks", when it has
// them, must be an array of at most kMaxEntries entries (whatever its "Amount" says: no reader
// compares the two, and a level without "Blocks" is for its reader to take or leave), each
// entry's "Type" must be a block type with
// templates and its "Size" 1, 2 or 4 (an entry of size 0 or without a type is allowed: the
// layout skips it), and each cube's centre must stand over the chunk's floor, no higher than
// the stacking height, once its position in tenths of a cell is scaled up. A level that fails is
// not shown; the chunk is generated instead.

#include <string>

#include "platform/io/Json.h"

namespace delve {

class CustomLevelCheck {
public:
    CustomLevelCheck() = delete;

    static constexpr int kMaxEntries = 500;
    // How far a cube may reach past the floor's edges, in cells (the editor snaps loosely).
    static constexpr float kTolerance = 0.5f;

    // Empty when the level may be shown; otherwise what is wrong with it.
    [[nodiscard]] static std::string Check(const io::Json& level);
    // The same for one "Blocks" entry.
    [[nodiscard]] static std::string CheckBlock(const io::Json& entry);
};

}  // namespace delve
