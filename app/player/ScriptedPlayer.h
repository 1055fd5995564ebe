#pragma once
// A player that is not a person: it watches the screen after every frame and acts as a person
// would, only through its finger on the glass (touches aimed through the main camera at the
// blocks, presses of the interface's buttons). The game does not know it is there. Its steps, in
// the order it asks them, are one table in ScriptedPlayer.cpp; a step that finds nothing to do
// on the screen lets the next one have the finger. Its own draws (which block, when to swipe)
// come from a source seeded apart from the game's, so that a seeded run plays the same each time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/player/Finger.h"
#include "app/player/InterfaceLookup.h"
#include "app/player/PlayStats.h"
#include "app/player/PlayStep.h"
#include "platform/engine/random/RandomXoshiro.h"

namespace delve::engine {
class Engine;
}

namespace delve::app::player {

class ScriptedPlayer {
public:
    ScriptedPlayer(engine::Engine& engine, std::uint64_t seed);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Looks at the frame just stepped and gives the finger its next gesture when it is free.
    void AfterFrame();
    // What covers the whole screen from outside the game (a network's full-screen ad): while it
    // does, the player waits, as a person watching the ad does.
    void SetScreenCovered(std::function<bool()> covered) { m_covered = std::move(covered); }

    [[nodiscard]] const PlayStats& Stats() const { return m_stats; }
    // How often each step acted, in the order the player asks them.
    [[nodiscard]] std::vector<std::pair<std::string, std::int64_t>> StepCounts() const;
    [[nodiscard]] const Finger& finger() const { return m_finger; }

private:
    engine::Engine& m_engine;
    Finger m_finger;
    InterfaceLookup m_screen;
    engine::RandomXoshiro m_random;
    PlayStats m_stats;
    std::vector<std::unique_ptr<PlayStep>> m_steps;
    std::vector<std::int64_t> m_acts;
    std::int64_t m_frame = 0;
    std::function<bool()> m_covered;
};

}  // namespace delve::app::player
