#pragma once
// Joins the engine to the interface layer for the life of the game's process: every camera reads
// the screen size the interface is laid out on, and the touch input asks the current event
// system whether a finger is over an interface element (so a tap on a button does not also hit
// the world behind it). Without these, the cameras assume a portrait 1080 x 1920 screen whatever
// the display, and no finger is ever over the interface.

#include "platform/engine/input/Input.h"

namespace delve::scenes {

class PlatformLinks {
public:
    // Installs both; a hit test installed before is put back on destruction.
    PlatformLinks();
    ~PlatformLinks();
    PlatformLinks(const PlatformLinks&) = delete;
    PlatformLinks& operator=(const PlatformLinks&) = delete;

private:
    engine::Input::InterfaceHitTest m_previousHitTest;
};

}  // namespace delve::scenes
