#pragma once
// The reverse of ActivateOnEnable: enabling it deactivates every target, disabling it activates
// every target.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class ActivateOnDisable : public engine::Behaviour {
public:
    ActivateOnDisable() = default;
    ActivateOnDisable(const ActivateOnDisable&) = default;

    std::vector<engine::Ref<engine::GameObject>> m_targetsToActivate;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace delve
