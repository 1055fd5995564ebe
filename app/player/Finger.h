#pragma once
// The scripted player's one finger on the glass. It plays gestures (a tap, a hold, a swipe) one
// frame at a time as a touch screen would report them: a finger that goes down, moves and lifts.
// Every event goes where a real device's does: to the interface's event system, which presses
// the button under it, and to the engine's touch input, which the world reads (and which ignores
// a finger that is over the interface). The finger plays its events in the frame's Input phase,
// so a gesture given between two frames starts in the next one.

#include <cstdint>
#include <deque>

#include "platform/engine/math/Vector2.h"

namespace delve::engine {
class Engine;
}

namespace delve::app::player {

class Finger {
public:
    // Plays its events in the engine's Input phase for as long as it lives.
    explicit Finger(engine::Engine& engine);
    ~Finger();
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    // Down in one frame, up in the next, then `restFrames` frames without touching.
    void Tap(const engine::Vector2& at, int restFrames);
    // Down, held for `frames` frames, up; then the rest.
    void Hold(const engine::Vector2& at, int frames, int restFrames);
    // Down at the first point, one move per frame through the others, up at the last.
    void Swipe(const std::deque<engine::Vector2>& path, int restFrames);

    // Whether a gesture (or its rest) is still being played.
    [[nodiscard]] bool Busy() const { return !m_events.empty(); }
    [[nodiscard]] bool Down() const { return m_down; }
    // Drops what is left of the gesture and lifts the finger where it is.
    void Lift();

    // The events of one frame; the engine's Input phase calls it.
    void PlayFrame();

private:
    enum class Phase : std::uint8_t { Down, Move, Up, Rest };
    struct Event {
        Phase phase;
        engine::Vector2 at;
    };
    void Send(const Event& event);
    void Rest(int frames);

    engine::Engine& m_engine;
    std::uint64_t m_hook;
    std::deque<Event> m_events;
    bool m_down = false;
    engine::Vector2 m_at;
};

}  // namespace delve::app::player
