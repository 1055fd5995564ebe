/*
 * Answers ray and sphere queries by walking the current PhysicsWorld's whole collider list,
 * filtering each collider by trigger setting and layer, then asking the collider itself for the
 * exact test. There is no spatial index, so the cost grows with the number of enabled colliders.
 * Gravity is read from and written to the same world.
 */
#include "platform/engine/physics/Physics.h"

#include <algorithm>

#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

const std::vector<Collider*>& All() {
    // Stands in when there is no world, so the queries need no check of their own.
    static const std::vector<Collider*> none;
    const PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->colliders() : none;
}

// Inline: every query asks it of every collider.
bool Counts(const Collider& c, int layerMask, TriggerQuery triggers) {
    // The cheap filters come before the geometry, which may have to rebuild a world shape.
    if (c.isTrigger && triggers == TriggerQuery::Ignore) return false;
    return LayerMask::Contains(layerMask, c.gameObject().layer());
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      TriggerQuery triggers) {
    bool found = false;
    RaycastHit candidate;
    for (Collider* c : All()) {
        if (!Counts(*c, layerMask, triggers)) continue;
        if (!c->Raycast(ray, maxDistance, candidate)) continue;
        // The strict comparison leaves a tie with the earlier collider. The caller's hit is
        // written only here, so it keeps its old contents when nothing is struck.
        if (!found || candidate.distance < hit.distance) {
            hit = candidate;
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, TriggerQuery triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            TriggerQuery triggers) {
    std::vector<RaycastHit> hits;
    RaycastHit candidate;
    for (Collider* c : All()) {
        if (Counts(*c, layerMask, triggers) && c->Raycast(ray, maxDistance, candidate)) {
            hits.push_back(candidate);
        }
    }
    // The stable sort keeps hits at equal distance in collider order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> buffer,
                           int layerMask, TriggerQuery triggers) {
    std::size_t n = 0;
    for (Collider* c : All()) {
        // Tested before each write, so an empty buffer gets none. A result equal to the buffer's
        // size does not tell whether more colliders would have matched.
        if (n == buffer.size()) break;
        if (Counts(*c, layerMask, triggers) && c->OverlapsSphere(center, radius)) buffer[n++] = c;
    }
    return static_cast<int>(n);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              TriggerQuery triggers) {
    std::vector<Collider*> out;
    for (Collider* c : All()) {
        if (Counts(*c, layerMask, triggers) && c->OverlapsSphere(center, radius)) out.push_back(c);
    }
    return out;
}

void Physics::OverlapSphereWithDistances(const Vector3& center, float radius, int layerMask,
                                         TriggerQuery triggers, std::vector<Collider*>& colliders,
                                         std::vector<float>& sqrDistances) {
    // Neither list is cleared here or below; new entries go after what the caller already has.
    if (!(radius >= 0.0f)) return;
    for (Collider* c : All()) {
        if (!Counts(*c, layerMask, triggers)) continue;
        // As Collider::OverlapsSphere decides it.
        const float d = (c->ClosestPoint(center) - center).sqrMagnitude();
        if (d <= radius * radius) {
            // Both lists grow together, so entries added by one call stay paired if the lists had
            // equal lengths before it.
            colliders.push_back(c);
            sqrDistances.push_back(d);
        }
    }
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          TriggerQuery triggers) {
    for (Collider* c : All()) {
        if (Counts(*c, layerMask, triggers) && c->OverlapsSphere(center, radius)) return true;
    }
    return false;
}

Vector3 Physics::gravity() {
    const PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->gravity : PhysicsWorld::kDefaultGravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    // Without a world the value is dropped, and gravity() goes on answering the default.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->gravity = gravity;
}

}  // namespace delve::engine
