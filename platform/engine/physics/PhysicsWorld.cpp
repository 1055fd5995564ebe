#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/TriggerListener.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

PhysicsWorld* g_current = nullptr;

// Gaps below this count as contact, overlaps below it as none.
constexpr float kContact = 1e-4f;

bool Overlap(const Collider& a, const Collider& b) {
    if (const auto* s = ComponentCast<SphereCollider>(&a)) {
        return b.OverlapsSphere(s->worldCenter(), s->worldRadius());
    }
    if (const auto* s = ComponentCast<SphereCollider>(&b)) {
        return a.OverlapsSphere(s->worldCenter(), s->worldRadius());
    }
    // Two boxes: by their world-aligned bounds.
    return a.bounds().Intersects(b.bounds());
}

// Tells the active listeners on object about other.
void Notify(GameObject& object, Collider& other, bool enter) {
    struct Target {
        Ref<Behaviour> owner;
        TriggerListener* listener;
    };
    std::vector<Target> targets;
    for (TriggerListener* l : object.GetComponents<TriggerListener>()) {
        auto* b = dynamic_cast<Behaviour*>(l);
        if (b != nullptr && b->isActiveAndEnabled()) targets.push_back({Ref<Behaviour>(b), l});
    }
    const Ref<Collider> otherRef(other);
    for (const Target& t : targets) {
        if (!t.owner || !t.owner->isActiveAndEnabled() || !otherRef) continue;
        try {
            if (enter) {
                t.listener->OnTriggerEnter(other);
            } else {
                t.listener->OnTriggerExit(other);
            }
        } catch (const std::exception& e) {
            io::Log::Error(std::string("Error in a trigger notice: ") + e.what());
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    return g_current;
}

void PhysicsWorld::Add(Collider& collider) {
    if (std::find(m_colliders.begin(), m_colliders.end(), &collider) == m_colliders.end()) {
        m_colliders.push_back(&collider);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(m_colliders, &collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (std::find(m_bodies.begin(), m_bodies.end(), &body) == m_bodies.end()) {
        m_bodies.push_back(&body);
    }
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(m_bodies, &body);
}

void PhysicsWorld::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    MoveBodies(dt);
    UpdateTriggers();
}

bool PhysicsWorld::AtRest(const Rigidbody& body) {
    if (!body.m_grounded || !(body.velocity == Vector3::zero())) return false;
    const Collider* support = body.m_support.Get();
    if (support == nullptr || !support->isActiveAndEnabled() || support->isTrigger) return false;
    return body.transform().position() == body.m_restPosition &&
           support->bounds() == body.m_supportBox;
}

void PhysicsWorld::MoveBodies(float dt) {
    if (m_bodies.empty() || dt == 0.0f) return;
    std::vector<Rigidbody*> awake;
    for (Rigidbody* b : m_bodies) {
        if (b->isKinematic) {
            b->m_grounded = false;
        } else if (!AtRest(*b)) {
            awake.push_back(b);
        }
    }
    if (awake.empty()) return;
    struct Solid {
        Collider* collider;
        Bounds box;
        Rigidbody* body;
    };
    std::vector<Solid> solids;
    solids.reserve(m_colliders.size());
    for (Collider* c : m_colliders) {
        if (!c->isTrigger) solids.push_back({c, c->bounds(), c->attachedRigidbody()});
    }
    struct Moving {
        Rigidbody* body;
        Bounds box;
        bool hasBox;
    };
    std::vector<Moving> moving;
    for (Rigidbody* b : awake) {
        Moving m{b, Bounds(), false};
        for (const Solid& s : solids) {
            if (s.body != b) continue;
            if (m.hasBox) {
                m.box.Encapsulate(s.box.min());
                m.box.Encapsulate(s.box.max());
            } else {
                m.box = s.box;
                m.hasBox = true;
            }
        }
        moving.push_back(m);
    }
    // Lower bodies first, so a stack settles from the bottom up.
    std::stable_sort(moving.begin(), moving.end(), [](const Moving& a, const Moving& b) {
        const float ay = a.hasBox ? a.box.min().y : INFINITY;
        const float by = b.hasBox ? b.box.min().y : INFINITY;
        return ay < by;
    });

    for (Moving& m : moving) {
        Rigidbody& body = *m.body;
        body.m_grounded = false;
        body.m_support.Reset();
        Vector3 v = body.velocity;
        if (body.useGravity) v += gravity * dt;
        Vector3 delta = v * dt;
        if (m.hasBox && delta.y <= 0.0f) {
            const Vector3 lo = m.box.min(), hi = m.box.max();
            float support = -INFINITY;
            const Solid* under = nullptr;
            for (const Solid& s : solids) {
                if (s.body == &body) continue;
                const Vector3 slo = s.box.min(), shi = s.box.max();
                if (slo.x >= hi.x - kContact || shi.x <= lo.x + kContact) continue;
                if (slo.z >= hi.z - kContact || shi.z <= lo.z + kContact) continue;
                if (shi.y <= lo.y + kContact && shi.y > support) {
                    support = shi.y;
                    under = &s;
                }
            }
            if (under != nullptr && lo.y + delta.y <= support) {
                delta.y = support - lo.y;
                v = Vector3::zero();
                body.m_grounded = true;
                body.m_support = Ref<Collider>(under->collider);
            }
        }
        body.velocity = v;
        Transform& t = body.transform();
        if (!(delta == Vector3::zero())) {
            t.SetPosition(t.position() + delta);
            for (Solid& s : solids) {
                if (s.body == &body) s.box.center += delta;
            }
        }
        if (body.m_grounded) {
            body.m_restPosition = t.position();
            // What it rests on may itself move later in this step; its box is read again then.
            body.m_supportBox = body.m_support->bounds();
        }
    }
}

void PhysicsWorld::UpdateTriggers() {
    std::vector<Contact> now;
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        Collider* t = m_colliders[i];
        if (!t->isTrigger) continue;
        const Rigidbody* tBody = t->attachedRigidbody();
        for (std::size_t j = 0; j < m_colliders.size(); ++j) {
            Collider* c = m_colliders[j];
            if (c == t || &c->gameObject() == &t->gameObject()) continue;
            // Two triggers make one contact, listed under the earlier one.
            if (c->isTrigger && j < i) continue;
            if (tBody != nullptr && c->attachedRigidbody() == tBody) continue;
            if (Overlap(*t, *c)) now.push_back({Ref<Collider>(t), Ref<Collider>(c)});
        }
    }
    const auto contains = [](const std::vector<Contact>& list, const Contact& x) {
        return std::any_of(list.begin(), list.end(), [&](const Contact& y) {
            return y.trigger == x.trigger && y.other == x.other;
        });
    };
    std::vector<Contact> left, entered;
    for (const Contact& c : m_contacts) {
        if (!contains(now, c)) left.push_back(c);
    }
    for (const Contact& c : now) {
        if (!contains(m_contacts, c)) entered.push_back(c);
    }
    m_contacts = std::move(now);
    const auto deliver = [](const Contact& c, bool enter) {
        Collider* trigger = c.trigger.Get();
        Collider* other = c.other.Get();
        if (trigger == nullptr || other == nullptr) return;
        const Ref<Collider> otherRef(other);
        Notify(trigger->gameObject(), *other, enter);
        if (!otherRef || !c.trigger) return;
        GameObject& otherObject = other->gameObject();
        Notify(otherObject, *trigger, enter);
        Rigidbody* body = other->attachedRigidbody();
        if (body != nullptr && &body->gameObject() != &otherObject && c.trigger) {
            Notify(body->gameObject(), *trigger, enter);
        }
    };
    for (const Contact& c : left) deliver(c, false);
    for (const Contact& c : entered) deliver(c, true);
}

}  // namespace delve::engine
