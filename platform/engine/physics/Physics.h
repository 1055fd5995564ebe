#pragma once
// Queries against the colliders of the running engine: ray casts, sphere overlaps and the
// gravity of its rigid bodies. A layer mask picks the layers looked at (all by default); trigger
// volumes take part unless a query says otherwise. Colliders are seen in the order they became
// enabled, so among equal answers the earlier one comes first. Without an engine nothing is hit.

#include <limits>
#include <span>
#include <vector>

#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/RaycastHit.h"

namespace delve::engine {

enum class TriggerQuery { Collide, Ignore };

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance (ties: the earlier collider).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kAllLayers,
                        TriggerQuery triggers = TriggerQuery::Collide);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::kAllLayers,
                        TriggerQuery triggers = TriggerQuery::Collide) {
        return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
    }
    // Whether anything is hit, without the details.
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kAllLayers,
                        TriggerQuery triggers = TriggerQuery::Collide);
    // Every hit along the ray, nearest first (one per collider).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kAllLayers,
                                              TriggerQuery triggers = TriggerQuery::Collide);

    // The colliders sharing a point with the sphere, written into buffer in collider order;
    // returns how many were written (at most the buffer's size). Allocates nothing.
    static int OverlapSphere(const Vector3& center, float radius, std::span<Collider*> buffer,
                             int layerMask = LayerMask::kAllLayers,
                             TriggerQuery triggers = TriggerQuery::Collide);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = LayerMask::kAllLayers,
                                                TriggerQuery triggers = TriggerQuery::Collide);
    // The same colliders, appended to `colliders` in collider order, each with the square of its
    // distance from the centre (to its closest point) appended to `sqrDistances`: one pass for a
    // search that ranks what it finds by distance.
    static void OverlapSphereWithDistances(const Vector3& center, float radius, int layerMask,
                                           TriggerQuery triggers, std::vector<Collider*>& colliders,
                                           std::vector<float>& sqrDistances);
    // Whether any collider shares a point with the sphere.
    static bool CheckSphere(const Vector3& center, float radius,
                            int layerMask = LayerMask::kAllLayers,
                            TriggerQuery triggers = TriggerQuery::Collide);

    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
};

}  // namespace delve::engine
