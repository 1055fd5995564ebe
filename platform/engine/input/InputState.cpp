/*
 * Turns a queue of device events into one consistent picture per frame. Advance() clears the last
 * frame's changes, passes each queued event to Apply(), keeps the ones that must wait, and finally
 * works out touch movement. Apply(), Press() and Release() return true when an event is used up,
 * even if it had no effect, and false when it must be retried next frame. That retry is what
 * spreads a quick press and release over two frames. A single global pointer tells Input which
 * state is current.
 */
#include "platform/engine/input/InputState.h"

#include <algorithm>

namespace delve::engine {
namespace {

InputState* g_current = nullptr;

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// The newest state becomes the current one, replacing any earlier state.
InputState::InputState() {
    g_current = this;
}

InputState::~InputState() {
    // An older state destroyed after a newer one was created must not unhook the newer one.
    if (g_current == this) g_current = nullptr;
}

InputState* InputState::Current() {
    return g_current;
}

// The result points into m_touches and is invalid once a touch is added or erased.
Touch* InputState::Find(int fingerId) {
    for (Touch& t : m_touches) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

void InputState::Advance() {
    // Ended touches stayed listed for one frame so that readers could see them. They must go
    // before m_previous is rebuilt, because the two vectors are matched by index.
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    m_previous.clear();
    for (Touch& t : m_touches) {
        m_previous.push_back(t.position);
        t.phase = TouchPhase::Stationary;
    }
    // Only the per-frame edges are cleared; m_held and m_keysHeld carry over until a release.
    m_changed.clear();
    m_down.fill(false);
    m_up.fill(false);
    m_keysDown.reset();
    m_keysUp.reset();

    // Events of a finger, button or key that must wait keep their order: once one of them waits,
    // every later event of the same source waits too.
    std::vector<Event> waiting;
    // Separate lists are needed because ids overlap: finger 0 and button 0 are different sources.
    std::vector<int> waitingFingers, waitingButtons, waitingKeys;
    const std::vector<Event> queue = std::move(m_queue);
    m_queue.clear();
    for (const Event& e : queue) {
        std::vector<int>* source = nullptr;
        switch (e.kind) {
            case Event::Kind::TouchDown:
            case Event::Kind::TouchMove:
            case Event::Kind::TouchUp:
            case Event::Kind::TouchCancel:
                source = &waitingFingers;
                break;
            case Event::Kind::MouseDown:
            case Event::Kind::MouseUp:
                source = &waitingButtons;
                break;
            case Event::Kind::KeyDown:
            case Event::Kind::KeyUp:
                source = &waitingKeys;
                break;
            // Mouse moves never wait, so they have no source. In a down, move, up sequence within
            // one frame the move applies at once while the up waits.
            case Event::Kind::MouseMove:
                break;
        }
        if (source != nullptr && Contains(*source, e.id)) {
            waiting.push_back(e);
            continue;
        }
        // Example: down, up, down of finger 1 arrive together. Frame 1 applies the first down and
        // holds the rest; frame 2 applies the up, and the second down waits because the ended
        // touch is still listed; frame 3 begins the new touch.
        if (!Apply(e)) {
            waiting.push_back(e);
            if (source != nullptr) source->push_back(e.id);
        }
    }
    // Events injected while applying (none today) come after the waiting ones.
    waiting.insert(waiting.end(), m_queue.begin(), m_queue.end());
    m_queue = std::move(waiting);

    for (std::size_t i = 0; i < m_touches.size(); ++i) {
        Touch& t = m_touches[i];
        // A finger that began and also moved in this frame stays Began with zero delta, already at
        // its latest position.
        if (t.phase == TouchPhase::Began) {
            t.deltaPosition = Vector2::zero();
            continue;
        }
        const Vector2 before = i < m_previous.size() ? m_previous[i] : t.position;
        // Measured from the start of the frame, so moves from x = 10 to 15 and then 30 give one
        // delta of 20.
        t.deltaPosition = t.position - before;
        if (t.phase == TouchPhase::Stationary && !(t.position == before)) {
            t.phase = TouchPhase::Moved;
        }
    }
    // Runs after all events, so a primary finger that is still down overrides any mouse move of
    // the same frame.
    if (simulatePointer && m_hasPrimary) {
        if (const Touch* p = Find(m_primary)) m_pointer = p->position;
    }
}

bool InputState::Press(int button) {
    if (button < 0 || button >= kButtons) return true;
    if (m_held[button]) return true;
    if (m_up[button]) return false;  // released this frame: the new press waits
    m_held[button] = true;
    m_down[button] = true;
    return true;
}

bool InputState::Release(int button) {
    if (button < 0 || button >= kButtons) return true;
    if (!m_held[button]) return true;
    if (m_down[button]) return false;  // pressed this frame: the release waits
    m_held[button] = false;
    m_up[button] = true;
    return true;
}

bool InputState::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::TouchDown: {
            if (Touch* t = Find(e.id)) {
                if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
                t->position = e.position;
                return true;
            }
            const bool becomesPrimary = simulatePointer && !m_hasPrimary && m_touches.empty();
            // Press comes before any change to the touch list: if button 0 was released this
            // frame, the whole touch waits and nothing is half applied.
            if (becomesPrimary && !Press(0)) return false;
            // Keep the start-of-frame positions in step with the touch list.
            m_touches.push_back(Touch{e.id, e.position, Vector2::zero(), TouchPhase::Began});
            m_previous.push_back(e.position);
            m_changed.push_back(e.id);
            if (becomesPrimary) {
                m_primary = e.id;
                m_hasPrimary = true;
                m_pointer = e.position;
            }
            return true;
        }
        case Event::Kind::TouchMove: {
            Touch* t = Find(e.id);
            if (t == nullptr) return true;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            t->position = e.position;
            return true;
        }
        case Event::Kind::TouchUp:
        case Event::Kind::TouchCancel: {
            Touch* t = Find(e.id);
            if (t == nullptr) return true;
            if (Contains(m_changed, e.id)) return false;  // began this frame: ends in the next
            const bool primary = m_hasPrimary && m_primary == e.id;
            // The button is released before the touch is altered, so a refused release leaves the
            // touch as it was for the retry.
            if (primary && !Release(0)) return false;
            // A cancel event carries only the default zero position, which must not overwrite the
            // finger's last place.
            if (e.kind == Event::Kind::TouchUp) t->position = e.position;
            t->phase = e.kind == Event::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            m_changed.push_back(e.id);
            if (primary) {
                m_pointer = t->position;
                m_hasPrimary = false;
            }
            return true;
        }
        case Event::Kind::MouseMove:
            m_pointer = e.position;
            return true;
        case Event::Kind::MouseDown:
            return Press(e.id);
        case Event::Kind::MouseUp:
            return Release(e.id);
        case Event::Kind::KeyDown: {
            const auto k = static_cast<std::size_t>(e.id);
            // A negative id becomes a huge value in the cast, so the upper bound rejects it too.
            // Repeated downs of a held key are used up without a new keyDown.
            if (k == 0 || k >= kKeys || m_keysHeld[k]) return true;
            if (m_keysUp[k]) return false;
            m_keysHeld[k] = true;
            m_keysDown[k] = true;
            return true;
        }
        case Event::Kind::KeyUp: {
            const auto k = static_cast<std::size_t>(e.id);
            if (k == 0 || k >= kKeys || !m_keysHeld[k]) return true;
            if (m_keysDown[k]) return false;
            m_keysHeld[k] = false;
            m_keysUp[k] = true;
            return true;
        }
    }
    return true;
}

}  // namespace delve::engine
