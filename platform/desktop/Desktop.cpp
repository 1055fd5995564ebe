#include "platform/desktop/Desktop.h"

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
    d->m_input = std::make_unique<DesktopInput>(*d->m_window);
    if (options.audio) d->m_audio = std::make_unique<SdlAudioOutput>();
    return d;
}

Desktop::~Desktop() {
    // The sound stops first; the pictures go before their renderer.
    m_audio.reset();
    m_input.reset();
    m_interface.reset();
    m_texts.reset();
    m_window.reset();
}

void Desktop::Draw() {
    m_window->Clear(m_options.background);
    m_interface->Draw();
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
