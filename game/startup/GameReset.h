#pragma once
// The game reset: wipes the player's progress and restarts the app through "Initialize" as if it
// had been installed anew: a new game in the save file, no custom level, no social login and an
// empty configuration cache. Offered to the screens; no rule of the game calls it. It runs on a
// host of its own that survives the scene loads, one step per frame, and cannot be cancelled.

#include <string_view>

#include "platform/engine/routines/Routine.h"

namespace delve {

class GameReset {
public:
    // The custom level file of the block level editor.
    static constexpr std::string_view kCustomLevelFile = "/ARLevel.idl";

    GameReset() = delete;

    // Starts the reset and returns at once.
    static void ResetGame();

    // The steps: "Empty"; the player's data reset to a new game, every runner and scene registry
    // released, the configuration cache cleared; (unused assets: nothing to release here); then
    // "Initialize" at once.
    static engine::Routine ResetRoutine();
};

}  // namespace delve
