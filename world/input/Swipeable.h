#pragma once
// Everything a tap on the world can hit: blocks, traps, the boss, plants, the base camp's start.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class Swipeable : public engine::Behaviour {
public:
    virtual void OnSwipe() = 0;
    // Passes a tap that reached this object some other way on to its own answer.
    void SwipeEntered() { OnSwipe(); }
};

}  // namespace delve
