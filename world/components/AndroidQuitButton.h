#pragma once
// The quit control of the quit menu: saves the game, then quits the application.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class AndroidQuitButton : public engine::Behaviour {
public:
    AndroidQuitButton() = default;
    AndroidQuitButton(const AndroidQuitButton& other) : engine::Behaviour(other) {}

    void QuitApplicationFromAndroidQuitMenu();
};

}  // namespace delve
