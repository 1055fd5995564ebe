#pragma once
// The desktop window: an SDL2 window with its renderer, laid out for the interface at a logical
// resolution. The size the game sees (ui::Screen) is the logical size when one is given (the
// picture is then scaled into the window, letterboxed), else the window's size in pixels, which
// follows every resize. Opening fails with a message, never a crash, when there is no display.
//
// One window at a time; main thread only.

#include <memory>
#include <string>

#include "platform/desktop/PngFile.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

struct SDL_Window;
struct SDL_Renderer;

namespace delve::desktop {

struct WindowOptions {
    std::string title = "Delve";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    // Not shown on the desktop (screenshot runs and tests still draw into it).
    bool hidden = false;
    // Draw with SDL's software renderer even when a faster one exists (tests, benchmarks).
    bool software = false;
    // Refuse SDL's stand-in video drivers ("offscreen", "dummy"), which SDL falls back to without
    // a display, unless SDL_VIDEODRIVER asks for one: a window nobody can see is no window to
    // play in. Screenshot runs and tests draw fine without a display.
    bool requireDisplay = true;
    // The size the interface is laid out for; 0 by 0: the window's own size.
    int logicalWidth = 0;
    int logicalHeight = 0;
};

class DesktopWindow {
public:
    // The window, or nullptr with the reason in `error` (no display, no renderer).
    static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string& error);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    [[nodiscard]] SDL_Window* window() const { return m_window; }
    [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }
    // The size the game lays out for, in pixels (ui::Screen is kept at it).
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    // The name of the renderer SDL chose ("software", "opengl", ...).
    [[nodiscard]] const std::string& rendererName() const { return m_rendererName; }

    // Takes the window's new size (after a resize event) and passes it on to ui::Screen.
    void Resized();

    // Starts a frame: clears to the colour and drops any clipping.
    void Clear(const engine::Color& color);
    void Present();
    // What the frame drawn so far holds (call it before Present), at the renderer's output
    // size (the letterboxed area with a logical size); empty on failure.
    [[nodiscard]] RgbaPicture ReadPixels() const;

    // A point of the interface's screen (y up from the lower-left corner) from a window point in
    // the renderer's coordinates (y down from the top).
    [[nodiscard]] engine::Vector2 ToScreen(float x, float y) const;
    // And back: a screen point in the renderer's coordinates.
    [[nodiscard]] engine::Vector2 FromScreen(const engine::Vector2& p) const;

private:
    DesktopWindow() = default;

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::string m_rendererName;
    bool m_logical = false;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace delve::desktop
