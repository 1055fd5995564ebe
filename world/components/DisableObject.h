#pragma once
// Hides its own object when the scene asks (for example at the end of an animation).

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class DisableObject : public engine::Behaviour {
public:
    DisableObject() = default;
    DisableObject(const DisableObject& other) : engine::Behaviour(other) {}

    void OnDisableObject();
};

}  // namespace delve
