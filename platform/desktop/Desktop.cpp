/*
 * Builds the desktop backend and runs its frame. Open makes the window first, because the text
 * cache draws with its renderer and the painters and input hold a reference to it. The camera's
 * screen size then comes from that window until the destructor takes the source away again. Each
 * frame Draw clears, paints the world, then the interface over it, and Present shows the result,
 * so a picture has to be captured between the two.
 */
#include "platform/desktop/Desktop.h"

#include "platform/engine/camera/Camera.h"

namespace delve::desktop {

std::unique_ptr<Desktop> Desktop::Open(const DesktopOptions& options, std::string& error) {
    std::unique_ptr<Desktop> d(new Desktop());
    d->m_options = options;
    d->m_window = DesktopWindow::Open(options.window, error);
    if (!d->m_window) return nullptr;
    d->m_texts = TextCache::Open(d->m_window->renderer(), options.fontPath, error);
    if (!d->m_texts) return nullptr;
    d->m_interface = std::make_unique<InterfacePainter>(*d->m_window, *d->m_texts);
    d->m_interface->SetSpriteFolder(options.spriteFolder);
    d->m_world = std::make_unique<WorldPainter>(*d->m_window);
    d->m_input = std::make_unique<DesktopInput>(*d->m_window);
    DesktopWindow* window = d->m_window.get();
    // The source keeps a bare pointer to the window, so it may not outlive it; the destructor
    // clears it before anything is torn down.
    engine::Camera::SetScreenSizeSource([window] {
        return engine::PixelSize{window->width(), window->height()};
    });
    if (options.audio) d->m_audio = std::make_unique<SdlAudioOutput>();
    return d;
}

Desktop::~Desktop() {
    // m_window is null when Open failed at the window, and then no source was set by this object.
    if (m_window) engine::Camera::SetScreenSizeSource({});
    // The sound stops first; the pictures go before their renderer.
    m_audio.reset();
    m_input.reset();
    m_interface.reset();
    m_world.reset();
    m_texts.reset();
    m_window.reset();
}

void Desktop::Draw() {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color background =
        camera != nullptr ? camera->backgroundColor : m_options.background;
    m_window->Clear(background);
    m_world->Draw(background);
    m_interface->Draw();
    // Ageing the cached pictures belongs to Draw, not Present, so a run that only draws and
    // captures still lets old ones go.
    m_interface->EndFrame();
}

void Desktop::Present() {
    m_window->Present();
}

bool Desktop::SaveScreenshot(const std::string& path, std::string& error) const {
    const RgbaPicture picture = Capture();
    if (picture.rgba.empty()) {
        error = "the window's picture could not be read";
        return false;
    }
    return PngFile::Write(path, picture, error);
}

}  // namespace delve::desktop
