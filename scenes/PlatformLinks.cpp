/*
 * Connects camera and touch input to the interface through two callbacks, which read the screen
 * and event system at each call.
 */
#include "scenes/PlatformLinks.h"

#include "platform/engine/camera/Camera.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Screen.h"

namespace delve::scenes {

PlatformLinks::PlatformLinks() {
    engine::Camera::SetScreenSizeSource([] {
        return engine::PixelSize{ui::Screen::width(), ui::Screen::height()};
    });
    m_previousHitTest =
        engine::Input::SetInterfaceHitTest([](int /*fingerId*/, const engine::Vector2& at) {
            return ui::EventSystem::IsPointOverInterface(at);
        });
}

PlatformLinks::~PlatformLinks() {
    // The earlier hit test comes back, while the screen size source is simply cleared.
    engine::Input::SetInterfaceHitTest(std::move(m_previousHitTest));
    engine::Camera::SetScreenSizeSource(nullptr);
}

}  // namespace delve::scenes
