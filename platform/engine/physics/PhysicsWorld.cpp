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
        ++m_listVersion;
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    if (std::erase(m_colliders, &collider) != 0) ++m_listVersion;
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

PhysicsWorld::Reach PhysicsWorld::ReachOf(const Collider& collider) {
    // Far beyond the rounding of the exact tests (a few float steps of the largest coordinate
    // involved), so that a pair the exact test keeps always has meeting reaches.
    constexpr float kRelative = 1e-4f;
    constexpr float kAbsolute = 1e-3f;
    Bounds b;
    const bool held = collider.SweepBounds(b);
    const Vector3 a = b.center - b.extents;
    const Vector3 z = b.center + b.extents;
    const Vector3& e = b.extents;
    // A sphere's extents are its radius: when its square overflows, the exact test meets
    // everything.
    const float e2 = e.x * e.x + e.y * e.y + e.z * e.z;
    Reach r;
    if (!held || !std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z) ||
        !std::isfinite(z.x) || !std::isfinite(z.y) || !std::isfinite(z.z) || !std::isfinite(e2)) {
        r.open = true;
        return r;
    }
    r.lo = Vector3::Min(a, z);
    r.hi = Vector3::Max(a, z);
    const float big = std::max({std::fabs(r.lo.x), std::fabs(r.lo.y), std::fabs(r.lo.z),
                                std::fabs(r.hi.x), std::fabs(r.hi.y), std::fabs(r.hi.z)});
    const float pad = kAbsolute + kRelative * big;
    r.lo -= Vector3{pad, pad, pad};
    r.hi += Vector3{pad, pad, pad};
    return r;
}

bool PhysicsWorld::Touch(std::size_t i, std::size_t j) {
    const Reach& tr = m_reach[i];
    const Reach& cr = m_reach[j];
    if (!tr.open && !cr.open &&
        !(tr.lo.x <= cr.hi.x && tr.hi.x >= cr.lo.x && tr.lo.y <= cr.hi.y && tr.hi.y >= cr.lo.y &&
          tr.lo.z <= cr.hi.z && tr.hi.z >= cr.lo.z))
        return false;
    const Collider* t = m_colliders[i];
    const Collider* c = m_colliders[j];
    if (&c->gameObject() == &t->gameObject()) return false;
    // Two triggers make one contact, listed under the earlier one.
    if (c->isTrigger && j < i) return false;
    const Rigidbody* tBody = BodyOf(i);
    if (tBody != nullptr && BodyOf(j) == tBody) return false;
    return Overlap(*t, *c);
}

const Rigidbody* PhysicsWorld::BodyOf(std::size_t j) {
    if (!m_bodyKnown[j]) {
        m_bodyOf[j] = m_colliders[j]->attachedRigidbody();
        m_bodyKnown[j] = 1;
    }
    return m_bodyOf[j];
}

void PhysicsWorld::FindAll() {
    m_reach.resize(m_colliders.size());
    for (std::size_t j = 0; j < m_colliders.size(); ++j) m_reach[j] = ReachOf(*m_colliders[j]);
    for (const std::size_t i : m_triggers) {
        for (std::size_t j = 0; j < m_colliders.size(); ++j) {
            if (j == i || !Touch(i, j)) continue;
            m_found.push_back({Ref<Collider>(m_colliders[i]), Ref<Collider>(m_colliders[j])});
            m_foundPlaces.emplace_back(static_cast<std::uint32_t>(i),
                                       static_cast<std::uint32_t>(j));
        }
    }
    // The last contacts by what they reach now: a gone side matches nothing found.
    m_lastPairs.clear();
    for (const Contact& c : m_contacts) m_lastPairs.emplace_back(c.trigger.Get(), c.other.Get());
    m_foundPairs.clear();
    for (const Contact& c : m_found) m_foundPairs.emplace_back(c.trigger.Get(), c.other.Get());
    const auto contains = [](const std::vector<Pair>& list, const Pair& x) {
        return std::find(list.begin(), list.end(), x) != list.end();
    };
    for (std::size_t k = 0; k < m_lastPairs.size(); ++k) {
        if (!contains(m_foundPairs, m_lastPairs[k])) m_left.push_back(k);
    }
    for (std::size_t k = 0; k < m_foundPairs.size(); ++k) {
        if (!contains(m_lastPairs, m_foundPairs[k])) m_entered.push_back(k);
    }
}

void PhysicsWorld::FindChanged() {
    // The list is the one of the last step, and no collider was destroyed: a place names the
    // same collider in both steps, and the last contacts are in the order of their places.
    for (std::size_t j = 0; j < m_colliders.size(); ++j) {
        if (m_changed[j]) m_reach[j] = ReachOf(*m_colliders[j]);
    }
    m_changedPlaces.clear();
    for (std::size_t j = 0; j < m_colliders.size(); ++j) {
        if (m_changed[j]) m_changedPlaces.push_back(j);
    }
    std::size_t k = 0;
    const std::size_t last = m_contacts.size();
    // The pair (i, j) as it is now, against whether it was a contact (the last contact k).
    const auto visit = [&](std::size_t i, std::size_t j, bool was, bool is) {
        const Place place(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
        if (was) {
            if (is) {
                m_found.push_back(std::move(m_contacts[k]));
                m_foundPlaces.push_back(place);
            } else {
                m_left.push_back(k);
            }
            ++k;
        } else if (is) {
            m_entered.push_back(m_found.size());
            m_found.push_back({Ref<Collider>(m_colliders[i]), Ref<Collider>(m_colliders[j])});
            m_foundPlaces.push_back(place);
        }
    };
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    for (const std::size_t i : m_triggers) {
        // Contacts of colliders that are no longer triggers.
        while (k < last && m_contactPlaces[k].first < i) m_left.push_back(k++);
        if (m_changed[i]) {
            for (std::size_t j = 0; j < m_colliders.size(); ++j) {
                if (j == i) continue;
                const bool was =
                    k < last && m_contactPlaces[k].first == i && m_contactPlaces[k].second == j;
                visit(i, j, was, Touch(i, j));
            }
            continue;
        }
        // An unchanged trigger: only its last contacts and the changed colliders, in place order
        // (neither holds i itself).
        std::size_t c = 0;
        while (true) {
            const std::size_t lastJ =
                k < last && m_contactPlaces[k].first == i ? m_contactPlaces[k].second : kNone;
            const std::size_t changedJ = c < m_changedPlaces.size() ? m_changedPlaces[c] : kNone;
            const std::size_t j = std::min(lastJ, changedJ);
            if (j == kNone) break;
            const bool was = lastJ == j;
            if (changedJ == j) {
                ++c;
                visit(i, j, was, Touch(i, j));
            } else {
                visit(i, j, was, was);
            }
        }
    }
    while (k < last) m_left.push_back(k++);
}

void PhysicsWorld::UpdateTriggers() {
    m_triggers.clear();
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        if (m_colliders[i]->isTrigger) m_triggers.push_back(i);
    }
    // Nothing to find or to end. What was seen stays what the last contacts were found from.
    if (m_triggers.empty() && m_contacts.empty()) return;
    const std::size_t n = m_colliders.size();
    // What changed since the last step: a pair whose sides are both as they were is as it was.
    // Rigid bodies and objects are looked up through the hierarchy, which the structure
    // version follows.
    const std::uint64_t structure = GameObject::structureVersion();
    const bool same = m_seenValid && m_seenList == m_listVersion && m_seenStructure == structure;
    m_seen.resize(n);
    m_changed.resize(n);
    if (!same) m_bodyKnown.assign(n, 0);
    m_bodyOf.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        const Collider& c = *m_colliders[j];
        const Seen now{c.shapeVersion(), c.isTrigger};
        m_changed[j] = !same || now.shape != m_seen[j].shape || now.trigger != m_seen[j].trigger;
        m_seen[j] = now;
    }
    m_seenValid = true;
    m_seenList = m_listVersion;
    m_seenStructure = structure;

    m_found.clear();
    m_foundPlaces.clear();
    m_left.clear();
    m_entered.clear();
    if (same) {
        FindChanged();
    } else {
        FindAll();
    }
    Deliver();
}

void PhysicsWorld::Deliver() {
    // The found contacts are current before anyone is told; the last ones stay for the notices.
    m_contacts.swap(m_found);
    m_contactPlaces.swap(m_foundPlaces);
    const std::vector<Contact>& last = m_found;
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
    // The indices stay valid: nothing a listener does reaches these lists.
    for (const std::size_t k : m_left) deliver(last[k], false);
    for (const std::size_t k : m_entered) deliver(m_contacts[k], true);
    m_found.clear();
}

}  // namespace delve::engine
