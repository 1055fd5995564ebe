#pragma once
// One thing the scripted player knows how to do (collect a panel, level a hero, tap a block).
// Each frame the player asks its steps in order; the first that finds something to do on the
// screen gives the finger its gesture, and the others wait for the next free frame. A step that
// finds none of its buttons does nothing, so the player plays whatever part of the game the
// interface holds. After acting a step rests for its own number of frames, so a button that
// stays pressable without effect cannot take the whole finger.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/math/Vector2.h"

namespace delve::engine {
class Engine;
class Random;
}  // namespace delve::engine

namespace delve::app::player {

class Finger;
class InterfaceLookup;
struct PlayStats;

struct PlayContext {
    engine::Engine& engine;
    const InterfaceLookup& screen;
    Finger& finger;
    // The player's own draws, apart from the game's.
    engine::Random& random;
    PlayStats& stats;
    // Frames played since the player started.
    std::int64_t frame = 0;
};

class PlayStep {
public:
    // Frames a finger rests after pressing a button, as a person's would.
    static constexpr int kPressRestFrames = 6;

    explicit PlayStep(int restFrames) : m_restFrames(restFrames) {}
    virtual ~PlayStep() = default;
    PlayStep(const PlayStep&) = delete;
    PlayStep& operator=(const PlayStep&) = delete;

    [[nodiscard]] virtual std::string_view Name() const = 0;

    // Acts when the step has rested: true when it gave the finger a gesture.
    bool TryAct(PlayContext& play);

    // Looks once at every frame, acting or not (a step that follows the game's state).
    virtual void Watch(PlayContext&) {}

protected:
    // Looks at the screen; true when it gave the finger a gesture.
    virtual bool Act(PlayContext& play) = 0;
    // Taps the point when there is one and counts the press.
    static bool Press(PlayContext& play, const std::optional<engine::Vector2>& at);

private:
    int m_restFrames;
    std::int64_t m_nextFrame = 0;
};

}  // namespace delve::app::player
