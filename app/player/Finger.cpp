/*
 * Turns gestures into a queue of single-frame events and delivers one per frame from an Input
 * phase hook. Tap, Hold and Swipe only append, so gestures given in a row play one after another.
 * Send is the one place that changes the finger's state, and it drops events that do not fit that
 * state.
 */
#include "app/player/Finger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Phase.h"
#include "platform/engine/input/Input.h"
#include "platform/ui/events/EventSystem.h"

namespace delve::app::player {
namespace {

constexpr int kFingerId = 0;

}  // namespace

Finger::Finger(engine::Engine& engine)
    : m_engine(engine),
      m_hook(engine.AddFrameHook(engine::Phase::Input, [this] { PlayFrame(); })) {}

Finger::~Finger() {
    // The hook's callback holds `this`, so it must not outlive the finger.
    m_engine.RemoveFrameHook(m_hook);
}

// Rests are queued events, which keeps Busy() true through the pause; a count of zero or less adds
// none.
void Finger::Rest(int frames) {
    for (int i = 0; i < frames; ++i) m_events.push_back({Phase::Rest, m_at});
}

void Finger::Tap(const engine::Vector2& at, int restFrames) {
    m_events.push_back({Phase::Down, at});
    m_events.push_back({Phase::Up, at});
    Rest(restFrames);
}

// With frames = 3 and restFrames = 2 this takes seven frames: down, three held, up, two resting.
void Finger::Hold(const engine::Vector2& at, int frames, int restFrames) {
    m_events.push_back({Phase::Down, at});
    for (int i = 0; i < frames; ++i) m_events.push_back({Phase::Rest, at});
    m_events.push_back({Phase::Up, at});
    Rest(restFrames);
}

void Finger::Swipe(const std::deque<engine::Vector2>& path, int restFrames) {
    if (path.empty()) return;
    m_events.push_back({Phase::Down, path.front()});
    // The last point gets a move before the lift, so three points take four frames before the
    // rest; a single point acts as a tap.
    for (std::size_t i = 1; i < path.size(); ++i) m_events.push_back({Phase::Move, path[i]});
    m_events.push_back({Phase::Up, path.back()});
    Rest(restFrames);
}

void Finger::Lift() {
    m_events.clear();
    // Sent at once instead of queued, so the finger is up when this returns.
    if (m_down) Send({Phase::Up, m_at});
}

void Finger::PlayFrame() {
    if (m_events.empty()) return;
    // Copied, since pop_front destroys the queued event before Send reads it.
    const Event event = m_events.front();
    m_events.pop_front();
    Send(event);
}

void Finger::Send(const Event& event) {
    // Without a current event system, only the engine's touch input gets the event.
    ui::EventSystem* events = ui::EventSystem::current();
    switch (event.phase) {
        case Phase::Down:
            if (m_down) return;
            m_down = true;
            m_at = event.at;
            if (events != nullptr) events->PointerDown(event.at);
            engine::Input::TouchDown(kFingerId, event.at);
            break;
        case Phase::Move:
            if (!m_down) return;
            m_at = event.at;
            if (events != nullptr) events->PointerMove(event.at);
            engine::Input::TouchMove(kFingerId, event.at);
            break;
        case Phase::Up:
            if (!m_down) return;
            m_down = false;
            m_at = event.at;
            if (events != nullptr) events->PointerUp(event.at);
            engine::Input::TouchUp(kFingerId, event.at);
            break;
        case Phase::Rest:
            break;
    }
}

}  // namespace delve::app::player
