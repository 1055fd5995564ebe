#pragma once
// Scene detail that is shown only at high graphics quality (as the quality stands when the
// object starts).

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class HighDetailSetActive : public engine::Behaviour {
public:
    HighDetailSetActive() = default;
    HighDetailSetActive(const HighDetailSetActive& other) : engine::Behaviour(other) {}

protected:
    void Start() override;
};

}  // namespace delve
