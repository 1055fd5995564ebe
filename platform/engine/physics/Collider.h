#pragma once
// A collision volume on a GameObject, placed by its object's transform (it follows the object
// as it moves). Box and sphere volumes exist. Enabled colliders on active objects take part in
// ray casts, overlap queries, trigger volumes and the settling of rigid bodies; their layer is
// their object's. A trigger collider reports what enters and leaves it (TriggerListener) and
// holds up no rigid body. A collider belongs to the nearest Rigidbody on its object or above it.
//
// A ray that starts inside a volume does not hit that volume.

#include <cstdint>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve::engine {

class Rigidbody;

class Collider : public Behaviour {
public:
    bool isTrigger = false;

    // The rigid body on this object or the nearest one above it, or nullptr.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // The world box around the volume.
    [[nodiscard]] virtual Bounds bounds() const = 0;
    // The point of the volume nearest to point (point itself when inside).
    [[nodiscard]] virtual Vector3 ClosestPoint(const Vector3& point) const = 0;
    // The first point of the volume along the ray within maxDistance; false when there is none.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // Whether the volume and the sphere share a point (touching counts).
    [[nodiscard]] bool OverlapsSphere(const Vector3& center, float radius) const;

    [[nodiscard]] int layer() const;

protected:
    Collider() = default;
    Collider(const Collider& other) = default;
    void OnEnable() override;
    void OnDisable() override;

    // The world box, and whether it holds every point ClosestPoint can answer and every point
    // it answers as inside (up to rounding): only then may the trigger step pass over pairs
    // whose boxes are apart. A volume that does not say so is tested against everything.
    virtual bool SweepBounds(Bounds& out) const {
        out = bounds();
        return false;
    }
    // A number that stays the same while everything the overlap tests read of the volume does,
    // and that no other state of any collider ever had: the trigger step tests a pair again only
    // when one side's number changed. A volume that keeps no such number answers a new one each
    // time.
    [[nodiscard]] virtual std::uint64_t shapeVersion() const { return NextShapeVersion(); }
    static std::uint64_t NextShapeVersion() { return ++s_lastShapeVersion; }

    // The world pose of the object at a local point of it: where the point lands, the world
    // rotation and the world scale. Kept while the object's pose and the point stay the same:
    // queries ask it of every collider, many times a frame.
    struct Pose {
        Vector3 point;
        Quaternion rotation;
        Vector3 scale;
    };
    [[nodiscard]] const Pose& PoseAt(const Vector3& localPoint) const;

private:
    friend class PhysicsWorld;

    mutable std::uint64_t m_poseStamp = 0;
    mutable Vector3 m_poseLocalPoint;
    mutable Pose m_pose;

    inline static std::uint64_t s_lastShapeVersion = 0;
};

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(const Vector3& size_, const Vector3& center_ = Vector3::zero())
        : center(center_), size(size_) {}
    BoxCollider(const BoxCollider& other) = default;

    // In the object's local space.
    Vector3 center;
    Vector3 size = Vector3::one();

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

    // The box in world space: its centre, rotation and half edge lengths.
    struct WorldBox {
        Vector3 center;
        Quaternion rotation;
        Vector3 half;
    };
    [[nodiscard]] WorldBox worldBox() const;

protected:
    bool SweepBounds(Bounds& out) const override;
    [[nodiscard]] std::uint64_t shapeVersion() const override;

private:
    // What queries read of the box, worked out from its object's pose, center and size. Kept
    // while the pose stamp and both local values stay the same to the bit: every query asks
    // it of every box, many times a frame, and boxes seldom move.
    struct WorldShape {
        WorldBox box;
        // Whether the rotation is not the identity, and then Quaternion::Inverse(box.rotation).
        Quaternion inverse;
        bool turned = false;
        // Turned by a quaternion of other than unit length: turning by its inverse does not
        // undo it, so ClosestPoint's inside test and the bounds describe different boxes.
        bool skewed = false;
        // The square of the half diagonal: the bounding sphere ray casts test first.
        float sqrRadius = 0.0f;
        Bounds bounds;
        // Collider::shapeVersion: new with every reshape.
        std::uint64_t version = 0;
    };
    // The kept shape, or a new one. Defined beside the queries, where it is inlined and
    // reaches the transform without a call: the kept shape is what nearly every call finds.
    [[nodiscard]] const WorldShape& Shape() const;
    const WorldShape& Reshape(std::uint64_t stamp) const;

    mutable std::uint64_t m_shapeStamp = 0;  // 0: none yet (pose stamps start at 1)
    mutable Vector3 m_shapeCenter;
    mutable Vector3 m_shapeSize;
    mutable WorldShape m_shape;
};

class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius_, const Vector3& center_ = Vector3::zero())
        : center(center_), radius(radius_) {}
    SphereCollider(const SphereCollider& other) = default;

    Vector3 center;
    // Scaled by the largest of the object's world scale factors.
    float radius = 0.5f;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] Vector3 ClosestPoint(const Vector3& point) const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

    [[nodiscard]] Vector3 worldCenter() const;
    [[nodiscard]] float worldRadius() const;

protected:
    bool SweepBounds(Bounds& out) const override;
    [[nodiscard]] std::uint64_t shapeVersion() const override;

private:
    // The sphere in world space, kept while the pose stamp, center and radius stay the same to
    // the bit (as a box keeps its shape).
    struct WorldShape {
        Vector3 center;
        float radius = 0.0f;
        std::uint64_t version = 0;
    };
    [[nodiscard]] const WorldShape& Shape() const;
    const WorldShape& Reshape(std::uint64_t stamp) const;

    mutable std::uint64_t m_shapeStamp = 0;  // 0: none yet (pose stamps start at 1)
    mutable Vector3 m_shapeCenter;
    mutable std::uint32_t m_shapeRadius = 0;
    mutable WorldShape m_shape;
};

}  // namespace delve::engine
