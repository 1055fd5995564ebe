#pragma once
// The colliders and rigid bodies of one engine and its physics step (the Physics phase of every
// frame): bodies move and settle, then trigger volumes report what entered and left them.
// Colliders are kept in the order they became enabled, which is the order queries see them in.
// Internal to the engine; game code uses Physics.

#include <cstddef>
#include <cstdint>
#include <utility>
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
    // A world box that surely holds whatever the exact overlap test could find of a collider,
    // widened past the rounding of that test; `open` when the collider's box does not hold its
    // volume or its numbers cannot bound it (NaN, infinities, a radius whose square overflows),
    // and then it is tested against everything.
    struct Reach {
        Vector3 lo;
        Vector3 hi;
        bool open = false;
    };
    using Pair = std::pair<const Collider*, const Collider*>;
    // Where a contact's two colliders stood in the collider list of its step.
    using Place = std::pair<std::uint32_t, std::uint32_t>;
    // What a trigger step saw of one collider.
    struct Seen {
        std::uint64_t shape = 0;
        bool trigger = false;
    };
    static Reach ReachOf(const Collider& collider);
    static bool AtRest(const Rigidbody& body);
    void MoveBodies(float dt);
    void UpdateTriggers();
    // Whether the pair of colliders i (a trigger) and j is a contact now.
    bool Touch(std::size_t i, std::size_t j);
    // The attached rigid body of collider j, looked up once while the hierarchy stays.
    const Rigidbody* BodyOf(std::size_t j);
    // Every pair tested; the notices follow from the contacts of the last step.
    void FindAll();
    // Only the pairs with a side that changed since the last step tested; the others stay as
    // they were. Needs the same collider list and hierarchy as the last step.
    void FindChanged();
    void Deliver();

    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    // Rises with every change of m_colliders.
    std::uint64_t m_listVersion = 0;
    // The trigger contacts of the last step, in the order they were found, with their places.
    std::vector<Contact> m_contacts;
    std::vector<Place> m_contactPlaces;
    // What the last step saw, valid when m_seenValid: the list and hierarchy versions and each
    // collider's shape and trigger flag.
    bool m_seenValid = false;
    std::uint64_t m_seenList = 0;
    std::uint64_t m_seenStructure = 0;
    std::vector<Seen> m_seen;
    // Working lists of the trigger step, kept for their storage.
    std::vector<Reach> m_reach;
    std::vector<char> m_changed;
    std::vector<std::size_t> m_changedPlaces;
    std::vector<const Rigidbody*> m_bodyOf;
    std::vector<char> m_bodyKnown;
    std::vector<std::size_t> m_triggers;
    std::vector<Contact> m_found;
    std::vector<Place> m_foundPlaces;
    std::vector<Pair> m_foundPairs;
    std::vector<Pair> m_lastPairs;
    // Indices into the last contacts that ended, and into the found ones that began.
    std::vector<std::size_t> m_left;
    std::vector<std::size_t> m_entered;
};

}  // namespace delve::engine
