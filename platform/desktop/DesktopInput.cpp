/*
 * Turns SDL events into calls on the interface's event system, the engine's input and the
 * registered listeners. Poll empties SDL's queue into Handle, which sorts events by type and sends
 * mouse ones through Pointer. Pointer keeps the last position, which the wheel needs later, and
 * tells the interface first, the engine second and the listener last. The held flag pairs presses
 * with releases, and the quit flag, once set, stays set.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include "platform/desktop/DesktopWindow.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/ui/events/EventSystem.h"

namespace delve::desktop {

namespace {

using engine::KeyCode;

// The engine's key for an SDL key, or None.
KeyCode KeyOf(SDL_Keycode key) {
    // Relies on both enumerations listing the letters without gaps: SDLK_c is 2 past SDLK_a, so it
    // becomes KeyCode::A + 2. The digit and function key ranges below work the same way.
    if (key >= SDLK_a && key <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        // Both Enter keys become one engine key, so the game needs no check for the keypad.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

}  // namespace

void DesktopInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

// The position is stored before anyone is told, so a handler that asks for pointer() already gets
// the new one. Without a current event system the interface step is skipped, but the engine and
// the listener still hear the change.
void DesktopInput::Pointer(PointerPhase phase, const engine::Vector2& at) {
    m_pointer = at;
    if (ui::EventSystem* events = ui::EventSystem::current()) {
        switch (phase) {
            case PointerPhase::Down:
                events->PointerDown(at);
                break;
            case PointerPhase::Move:
                events->PointerMove(at);
                break;
            case PointerPhase::Up:
                events->PointerUp(at);
                break;
        }
    }
    // The world hears the left button as the first finger: held, it is a hold; moved while held,
    // a swipe. The pointer follows the mouse all the time.
    engine::Input::MouseMove(at);
    switch (phase) {
        case PointerPhase::Down:
            engine::Input::TouchDown(kFinger, at);
            break;
        case PointerPhase::Move:
            // A touch exists only between press and release, so moves with the button up reach the
            // engine as mouse moves alone.
            if (m_held) engine::Input::TouchMove(kFinger, at);
            break;
        case PointerPhase::Up:
            engine::Input::TouchUp(kFinger, at);
            break;
    }
    if (m_listener) m_listener(phase, at);
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_quit = true;
            // SDL sends SIZE_CHANGED for resizes by the user and by the program alike, so this one
            // event covers both.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_window.Resized();
            if (m_pause && event.window.event == SDL_WINDOWEVENT_MINIMIZED) m_pause(true);
            if (m_pause && event.window.event == SDL_WINDOWEVENT_RESTORED) m_pause(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A second press while the button counts as held is dropped, and so is a release
            // without a press below. Every Down passed on from here is therefore followed by an Up
            // before the next Down.
            if (event.button.button == SDL_BUTTON_LEFT && !m_held) {
                // Set before Pointer runs, so that buttonHeld() is already true for whoever is
                // told of the press; the release clears it first in the same way.
                m_held = true;
                Pointer(PointerPhase::Down, m_window.ToScreen(static_cast<float>(event.button.x),
                                                              static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_held) {
                m_held = false;
                Pointer(PointerPhase::Up, m_window.ToScreen(static_cast<float>(event.button.x),
                                                            static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            Pointer(PointerPhase::Move, m_window.ToScreen(static_cast<float>(event.motion.x),
                                                          static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL:
            // Wheel events are sent to the place of the last pointer event, which is why Pointer
            // stores the position on every move.
            if (ui::EventSystem* events = ui::EventSystem::current()) {
                // Wheel notches up are positive, as scroll deltas are.
                events->Scroll(m_pointer, {static_cast<float>(event.wheel.x),
                                           static_cast<float>(event.wheel.y)});
            }
            break;
        case SDL_TEXTINPUT:
            if (ui::EventSystem* events = ui::EventSystem::current())
                events->TypeText(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Key repeats are kept from the engine, which hears one KeyDown per press. The editing
            // below takes them, so holding Backspace goes on deleting.
            if (!event.key.repeat) {
                if (const KeyCode k = KeyOf(event.key.keysym.sym); k != KeyCode::None) {
                    engine::Input::KeyDown(k);
                }
            }
            if (ui::EventSystem* events = ui::EventSystem::current()) {
                if (event.key.keysym.sym == SDLK_BACKSPACE) events->Backspace();
                // This is separate from the engine's Return key above: the same press reaches the
                // game's input and submits the focused field.
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    events->Submit();
                }
            }
            break;
        case SDL_KEYUP:
            if (const KeyCode k = KeyOf(event.key.keysym.sym); k != KeyCode::None) {
                engine::Input::KeyUp(k);
            }
            // The back key acts on release, and after the engine has heard its KeyUp.
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                if (ui::EventSystem* events = ui::EventSystem::current()) events->ReleaseBackKey();
            }
            break;
        default:
            break;
    }
}

}  // namespace delve::desktop
