#pragma once
// A body that the physics step moves: every Physics phase its velocity (plus gravity, when it
// uses gravity) moves its object, and a body falling onto a solid collider below it comes to rest
// on top of it (vertical speed 0, horizontal speed stopped by the contact). The body's shape is
// the world box around its own solid colliders (those whose attached body it is); a body without
// one moves freely. Kinematic bodies are moved only by code. There is no other collision
// response: sideways motion passes through other colliders.

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::engine {

class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) = default;

    Vector3 velocity;
    bool useGravity = true;
    bool isKinematic = false;
    float mass = 1.0f;

    // Whether the last physics step left it resting on something.
    [[nodiscard]] bool grounded() const { return m_grounded; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool m_grounded = false;
};

}  // namespace delve::engine
