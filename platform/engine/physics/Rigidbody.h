#pragma once
// A body that the physics step moves: every Physics phase its velocity (plus gravity, when it
// uses gravity) moves its object, and a body falling onto a solid collider below it comes to rest
// on top of it (vertical speed 0, horizontal speed stopped by the contact). The body's shape is
// the world box around its own solid colliders (those whose attached body it is); a body without
// one moves freely. Kinematic bodies are moved only by code. There is no other collision
// response: sideways motion passes through other colliders. A body at rest is not looked at
// again until it, its velocity or what it rests on changes.

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {

class Collider;

class Rigidbody : public Behaviour {
public:
    Rigidbody() = default;
    // A copy starts in the air, with the velocity and settings.
    Rigidbody(const Rigidbody& other)
        : Behaviour(other),
          velocity(other.velocity),
          useGravity(other.useGravity),
          isKinematic(other.isKinematic),
          mass(other.mass) {}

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
    // What it came to rest on, and where: while both stay as they were it need not be moved.
    Ref<Collider> m_support;
    Bounds m_supportBox;
    Vector3 m_restPosition;
};

}  // namespace delve::engine
