#pragma once
// Enabling it activates one of its targets, picked at random with equal odds (the others keep
// their state); disabling it deactivates every target. An empty list does nothing.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class ActivateRandomOnEnable : public engine::Behaviour {
public:
    ActivateRandomOnEnable() = default;
    ActivateRandomOnEnable(const ActivateRandomOnEnable&) = default;

    std::vector<engine::Ref<engine::GameObject>> m_targetsToActivate;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace delve
