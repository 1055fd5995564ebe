#pragma once
// Offers the action that completes the current tutorial goal (a goal that waits for the player
// to say they have read it); goals of other kinds ignore it.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class UITutorialSetComplete : public engine::Behaviour {
public:
    UITutorialSetComplete() = default;
    UITutorialSetComplete(const UITutorialSetComplete&) = default;

    void OnNextTutorial();
};

}  // namespace delve
