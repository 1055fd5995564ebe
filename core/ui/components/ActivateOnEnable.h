#pragma once
// Shows its targets while its own object is shown: enabling it activates every target, disabling
// it deactivates every target.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class ActivateOnEnable : public engine::Behaviour {
public:
    ActivateOnEnable() = default;
    ActivateOnEnable(const ActivateOnEnable&) = default;

    std::vector<engine::Ref<engine::GameObject>> m_targetsToActivate;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace delve
