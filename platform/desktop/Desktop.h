#pragma once
// The desktop backend in one piece: the window, its input, the drawing of the loaded scenes and
// the sound out. While it is open the cameras take their screen size from the window. The
// executable makes one at start when it runs in a window; the game cannot tell it from the headless
// platform, as only drawing, input and audio output differ.
//
//   std::string error;
//   auto desktop = desktop::Desktop::Open(options, error);   // nullptr: say `error`, exit
//   audio.SetOutput(desktop->audio());
//   while (!desktop->input().quitRequested()) {
//       desktop->input().Poll();  engine.Step(dt);  desktop->Draw();  desktop->Present();
//   }

#include <memory>
#include <string>

#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/InterfacePainter.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/desktop/TextCache.h"
#include "platform/desktop/WorldPainter.h"

namespace delve::desktop {

struct DesktopOptions {
    WindowOptions window;
    std::string fontPath = TextCache::kDefaultFont;
    // Where sprite pictures are looked for (empty: none).
    std::string spriteFolder;
    // Open the audio device (off: no sound output is made).
    bool audio = true;
    engine::Color background{0.08f, 0.09f, 0.12f, 1.0f};
};

class Desktop {
public:
    // The backend, or nullptr with a one-line reason in `error` (no display, no font).
    static std::unique_ptr<Desktop> Open(const DesktopOptions& options, std::string& error);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    [[nodiscard]] DesktopWindow& window() { return *m_window; }
    [[nodiscard]] DesktopInput& input() { return *m_input; }
    [[nodiscard]] InterfacePainter& interfacePainter() { return *m_interface; }
    [[nodiscard]] WorldPainter& worldPainter() { return *m_world; }
    [[nodiscard]] TextCache& texts() { return *m_texts; }
    // The sound output, or nullptr when audio was not asked for.
    [[nodiscard]] SdlAudioOutput* audio() { return m_audio.get(); }

    // Draws the loaded scenes as they stand without showing it: cleared to the main camera's
    // background (the options' without one), the world, then the interface.
    void Draw();
    // Shows what Draw drew.
    void Present();
    // What the last Draw drew, as a picture (call before Present).
    [[nodiscard]] RgbaPicture Capture() const { return m_window->ReadPixels(); }
    // Writes the last Draw's picture as a PNG file; false with the reason in `error`.
    bool SaveScreenshot(const std::string& path, std::string& error) const;

private:
    Desktop() = default;

    DesktopOptions m_options;
    std::unique_ptr<DesktopWindow> m_window;
    std::unique_ptr<TextCache> m_texts;
    std::unique_ptr<InterfacePainter> m_interface;
    std::unique_ptr<WorldPainter> m_world;
    std::unique_ptr<DesktopInput> m_input;
    std::unique_ptr<SdlAudioOutput> m_audio;
};

}  // namespace delve::desktop
