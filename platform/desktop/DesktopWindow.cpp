/*
 * Opens an SDL window with a renderer and keeps ui::Screen at the size the game lays out for. Open
 * picks a video driver, starts SDL's video once per process, creates the window and renderer, and
 * ends with Resized so that sizes are valid before the caller sees the object. A frame runs from
 * Clear through the painters' drawing to Present, with ReadPixels in between if a picture is
 * wanted. ToScreen and FromScreen convert between SDL's downward y and the interface's upward y.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/desktop/ColorBytes.h"
#include "platform/ui/layout/Screen.h"

namespace delve::desktop {

namespace {

Uint8 Channel(float v) {
    return ChannelByte(v);
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options,
                                                   std::string& error) {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // Only the window systems that are there are tried (probing for a missing one prints
        // noise of its own); without any, SDL draws off screen.
        const bool x11 = SDL_getenv("DISPLAY") != nullptr;
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (!x11 && !wayland) {
            if (options.requireDisplay) {
                error = "no display to open a window on (set DISPLAY, or run under xvfb-run)";
                return nullptr;
            }
            // Hints count only while the video subsystem starts, so they have to come before
            // SDL_InitSubSystem. With a Wayland display no hint is given and SDL chooses by
            // itself.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        } else if (!wayland) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        }
    }
    // SDL's video starts once and stays up for the rest of the process: shutting it down would
    // unload the window system's libraries, and with them what they keep for themselves.
    static bool videoUp = false;
    // The flag is set only after success, so a failed start can be tried again by a later Open.
    if (!videoUp) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display to open a window on (") + SDL_GetError() + ")";
            return nullptr;
        }
        videoUp = true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (options.requireDisplay && (name == "offscreen" || name == "dummy") &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        error = "no display to open a window on (set DISPLAY, or run under xvfb-run)";
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here on each early return
    // lets the destructor release what exists so far.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    Uint32 flags = 0;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const int width = std::max(1, options.width);
    const int height = std::max(1, options.height);
    w->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (w->m_window == nullptr) {
        error = std::string("the window could not be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (!options.software) {
        w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_ACCELERATED);
    }
    // Reached with a null renderer in two cases: software was asked for, or the accelerated one
    // could not be made. Either way the software renderer is the last try.
    if (w->m_renderer == nullptr) {
        w->m_renderer = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (w->m_renderer == nullptr) {
        error = std::string("the window has no renderer (") + SDL_GetError() + ")";
        return nullptr;  // the destructor closes the window
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->m_renderer, &info) == 0 && info.name != nullptr) {
        w->m_rendererName = info.name;
    }
    SDL_SetRenderDrawBlendMode(w->m_renderer, SDL_BLENDMODE_BLEND);
    // Both sides must be positive; with only one given the window's own size is used. SDL then
    // also reports mouse positions in logical coordinates, which match m_height in ToScreen.
    if (options.logicalWidth > 0 && options.logicalHeight > 0) {
        w->m_logical = true;
        SDL_RenderSetLogicalSize(w->m_renderer, options.logicalWidth, options.logicalHeight);
    }
    // Typed text reaches input fields only while text input is on.
    SDL_StartTextInput();
    w->Resized();
    return w;
}

// The renderer draws into the window and has to go first. Either may be null after a failed Open.
DesktopWindow::~DesktopWindow() {
    if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
}

void DesktopWindow::Resized() {
    int w = 0;
    int h = 0;
    if (m_logical) {
        SDL_RenderGetLogicalSize(m_renderer, &w, &h);
    } else {
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
    }
    // At least 1 by 1, also when SDL reports nothing, so ui::Screen is never given an empty size.
    m_width = std::max(1, w);
    m_height = std::max(1, h);
    ui::Screen::SetSize(m_width, m_height);
}

void DesktopWindow::Clear(const engine::Color& color) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(m_renderer);
}

void DesktopWindow::Present() {
    SDL_RenderPresent(m_renderer);
}

RgbaPicture DesktopWindow::ReadPixels() const {
    RgbaPicture picture;
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0) return picture;
    if (m_logical) {
        // Only the letterboxed area the game draws on: the viewport, in output pixels.
        SDL_Rect viewport;
        SDL_RenderGetViewport(m_renderer, &viewport);
        float sx = 1.0f;
        float sy = 1.0f;
        SDL_RenderGetScale(m_renderer, &sx, &sy);
        // The viewport is in logical units, so the scale turns it into output pixels. A 1280 by
        // 720 layout in a 1920 by 1200 window has scale 1.5 and gives 1920 by 1080, without the
        // bars.
        w = static_cast<int>(static_cast<float>(viewport.w) * sx);
        h = static_cast<int>(static_cast<float>(viewport.h) * sy);
    }
    if (w < 1 || h < 1) return picture;
    // Four bytes per pixel; widening before the multiplication keeps a large size from overflowing
    // int.
    picture.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    // With no rectangle SDL reads the current viewport, which is why the buffer was sized from it
    // above.
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                             w * 4) != 0) {
        // Empty bytes are the sign of failure that callers such as Desktop::SaveScreenshot test
        // for. Width and height are filled in only after a successful read.
        picture.rgba.clear();
        return picture;
    }
    picture.width = w;
    picture.height = h;
    return picture;
}

engine::Vector2 DesktopWindow::ToScreen(float x, float y) const {
    // In a layout 720 high, a window y of 100 becomes 620; FromScreen turns 620 back into 100.
    return {x, static_cast<float>(m_height) - y};
}

engine::Vector2 DesktopWindow::FromScreen(const engine::Vector2& p) const {
    return {p.x, static_cast<float>(m_height) - p.y};
}

}  // namespace delve::desktop
