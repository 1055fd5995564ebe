#pragma once
// Keeps its object facing a target, with a chosen up direction.

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class LookAt : public engine::Behaviour {
public:
    LookAt() = default;
    LookAt(engine::GameObject* target, const engine::Vector3& up) : m_target(target), m_up(up) {}

    engine::Ref<engine::GameObject> m_target;
    engine::Vector3 m_up{0.0f, 1.0f, 0.0f};

protected:
    void Update() override;
};

}  // namespace delve
