/*
 * Puts the body into the current physics world when it is enabled and takes it out, no longer
 * grounded, when it is disabled.
 */
#include "platform/engine/physics/Rigidbody.h"

#include "platform/engine/physics/PhysicsWorld.h"

namespace delve::engine {

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Rigidbody::OnDisable() {
    m_grounded = false;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

}  // namespace delve::engine
