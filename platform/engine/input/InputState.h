#pragma once
// The input devices of one engine: the queue of injected events and the frame's touches, pointer
// and keys. The engine advances it once per frame in its Input phase; Input is the public face.

#include <array>
#include <bitset>
#include <vector>

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector2.h"

namespace delve::engine {

class InputState {
public:
    static constexpr int kButtons = 3;

    struct Event {
        enum class Kind {
            TouchDown,
            TouchMove,
            TouchUp,
            TouchCancel,
            MouseMove,
            MouseDown,
            MouseUp,
            KeyDown,
            KeyUp
        };
        Kind kind;
        int id = 0;  // finger, button or key
        Vector2 position;
    };

    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // The state of the running engine, or nullptr.
    [[nodiscard]] static InputState* Current();

    void Queue(const Event& event) { m_queue.push_back(event); }
    // Starts a new frame: drops lifted fingers, applies the queued events.
    void Advance();

    [[nodiscard]] const std::vector<Touch>& touches() const { return m_touches; }
    [[nodiscard]] const Vector2& pointerPosition() const { return m_pointer; }
    [[nodiscard]] bool buttonHeld(int b) const { return m_held[b]; }
    [[nodiscard]] bool buttonDown(int b) const { return m_down[b]; }
    [[nodiscard]] bool buttonUp(int b) const { return m_up[b]; }
    [[nodiscard]] bool keyHeld(KeyCode k) const { return m_keysHeld[Index(k)]; }
    [[nodiscard]] bool keyDown(KeyCode k) const { return m_keysDown[Index(k)]; }
    [[nodiscard]] bool keyUp(KeyCode k) const { return m_keysUp[Index(k)]; }

    bool simulatePointer = true;

private:
    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    static std::size_t Index(KeyCode k) { return static_cast<std::size_t>(k); }
    Touch* Find(int fingerId);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e);
    bool Press(int button);
    bool Release(int button);

    std::vector<Event> m_queue;
    std::vector<Touch> m_touches;
    std::vector<Vector2> m_previous;  // each touch's position at the start of the frame
    std::vector<int> m_changed;       // fingers whose phase changed this frame
    Vector2 m_pointer;
    std::array<bool, kButtons> m_held{}, m_down{}, m_up{};
    std::bitset<kKeys> m_keysHeld, m_keysDown, m_keysUp;
    int m_primary = -1;
    bool m_hasPrimary = false;
};

}  // namespace delve::engine
