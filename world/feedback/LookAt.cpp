/*
 * Re-aims on each Update from the target's current position; with no target the rotation stays
 * unchanged.
 */
#include "world/feedback/LookAt.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {

void LookAt::Update() {
    if (const engine::GameObject* target = m_target.Get())
        transform().LookAt(target->transform().position(), m_up);
}

}  // namespace delve
