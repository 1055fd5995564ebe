#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include "platform/desktop/DesktopWindow.h"
#include "platform/ui/events/EventSystem.h"

namespace delve::desktop {

void DesktopInput::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event);
}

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
    if (m_listener) m_listener(phase, at);
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_quit = true;
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_window.Resized();
            if (m_pause && event.window.event == SDL_WINDOWEVENT_MINIMIZED) m_pause(true);
            if (m_pause && event.window.event == SDL_WINDOWEVENT_RESTORED) m_pause(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !m_held) {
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
            if (ui::EventSystem* events = ui::EventSystem::current()) {
                if (event.key.keysym.sym == SDLK_BACKSPACE) events->Backspace();
                if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                    events->Submit();
                }
            }
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) {
                if (ui::EventSystem* events = ui::EventSystem::current()) events->ReleaseBackKey();
            }
            break;
        default:
            break;
    }
}

}  // namespace delve::desktop
