#pragma once
// The colliders and rigid bodies of one engine and its physics step (the Physics phase of every
// frame): bodies move and settle, then trigger volumes report what entered and left them.
// Colliders are kept in the order they became enabled, which is the order queries see them in.
// Internal to the engine; game code uses Physics.

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {

class Collider;
class Rigidbody;

class PhysicsWorld {
public:
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine, or nullptr.
    [[nodiscard]] static PhysicsWorld* Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    [[nodiscard]] const std::vector<Collider*>& colliders() const { return m_colliders; }

    // One step of dt seconds (scaled game time).
    void Step(float dt);

    Vector3 gravity = kDefaultGravity;

private:
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    static bool AtRest(const Rigidbody& body);
    void MoveBodies(float dt);
    void UpdateTriggers();

    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    std::vector<Contact> m_contacts;
};

}  // namespace delve::engine
