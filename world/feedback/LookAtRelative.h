#pragma once
// A part hung on a spring point: it tilts from its start rotation as the point swings away from
// its rest position.

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class SpringConstraint;

class LookAtRelative : public engine::Behaviour {
public:
    LookAtRelative() = default;
    explicit LookAtRelative(SpringConstraint* spring) : m_spring(spring) {}

    engine::Ref<SpringConstraint> m_spring;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Quaternion m_rot;
};

}  // namespace delve
