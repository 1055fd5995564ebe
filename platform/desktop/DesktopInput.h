#pragma once
// The mouse and keyboard of the desktop window, handed to the interface and the game as a phone's
// touches would be: the left button presses, moves and releases the pointer of the current event
// system (a click on a widget is a press and a release over it), the wheel scrolls, typed text
// goes to the focused input field (Backspace and Return edit it), and Escape is the phone's back
// key. Minimising the window sends the app to the background, restoring it brings it back.
// Pointer changes are also told to a listener, which feeds the engine's touch input. A resize
// re-lays the interface; closing the window asks to quit. The engine's input hears the same: the
// left button as finger 0 (and pointer button 0), the mouse as the pointer, the keys it knows.

#include <functional>

#include "platform/engine/math/Vector2.h"

union SDL_Event;

namespace delve::desktop {

class DesktopWindow;

class DesktopInput {
public:
    enum class PointerPhase { Down, Move, Up };
    // The pointer in the interface's screen space (y up), and whether the left button is held.
    using PointerListener = std::function<void(PointerPhase phase, const engine::Vector2& at)>;

    // The finger the mouse's left button is.
    static constexpr int kFinger = 0;

    explicit DesktopInput(DesktopWindow& window) : m_window(window) {}

    // Handles every pending event of the window.
    void Poll();
    // Handles one event (tests hand in synthetic ones this way too).
    void Handle(const SDL_Event& event);

    [[nodiscard]] bool quitRequested() const { return m_quit; }
    [[nodiscard]] bool buttonHeld() const { return m_held; }
    // The pointer's last position in screen space.
    [[nodiscard]] const engine::Vector2& pointer() const { return m_pointer; }

    void SetPointerListener(PointerListener listener) { m_listener = std::move(listener); }
    // Hears the window minimised (true: the app goes to the background) and restored (false).
    void SetPauseListener(std::function<void(bool paused)> listener) {
        m_pause = std::move(listener);
    }

private:
    void Pointer(PointerPhase phase, const engine::Vector2& at);

    DesktopWindow& m_window;
    PointerListener m_listener;
    std::function<void(bool)> m_pause;
    engine::Vector2 m_pointer;
    bool m_held = false;
    bool m_quit = false;
};

}  // namespace delve::desktop
