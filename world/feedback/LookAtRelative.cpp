/*
 * Update turns the start rotation by the swing from the spring's rest direction to its current
 * one, both seen from this object's own position.
 */
#include "world/feedback/LookAtRelative.h"

#include "platform/engine/scene/Transform.h"
#include "world/feedback/SpringConstraint.h"
#include "world/feedback/SwingRotation.h"

namespace delve {

void LookAtRelative::Start() {
    m_rot = transform().rotation();
}

void LookAtRelative::Update() {
    const SpringConstraint* spring = m_spring.Get();
    if (spring == nullptr) return;
    const engine::Vector3 here = transform().position();
    // Built from m_rot each time, so the turns of earlier frames do not add up.
    transform().SetRotation(SwingRotation(spring->Origin - here, spring->Pos - here) * m_rot);
}

}  // namespace delve
