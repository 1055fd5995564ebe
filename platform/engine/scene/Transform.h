#pragma once
// The position, rotation and scale of a GameObject relative to its parent, and the conversions
// between its local space and world space. World values are computed through the parent chain.
//
// The world position, rotation and scale are kept once computed, until this transform or one
// above it changes its local values or is moved to another parent: a change marks the transform
// and everything under it stale, and the next question recomputes the stale ones, parents first,
// by the same arithmetic as a walk up the chain would use (kept values equal computed ones bit
// for bit). The last point given to InverseTransformPoint is kept with its answer the same way,
// so that many children mapping one point (a hit test) share their parents' work; and whether
// the whole chain leaves points as they are (each transform at the origin of its parent, unturned
// and unscaled), so that a point moved under such a chain each frame maps at no cost.

#include <cstdint>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace delve::engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& gameObject() const { return *m_owner; }
    // The parent's transform, or nullptr for a root object.
    [[nodiscard]] Transform* parent() const;

    [[nodiscard]] const Vector3& localPosition() const { return m_localPosition; }
    void SetLocalPosition(const Vector3& position) { Assign(m_localPosition, position); }
    [[nodiscard]] const Quaternion& localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { Assign(m_localRotation, rotation); }
    [[nodiscard]] const Vector3& localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale) {
        m_unitScale = scale == Vector3::one();
        Assign(m_localScale, scale);
    }
    [[nodiscard]] Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        SetLocalRotation(Quaternion::Euler(degrees));
    }

    [[nodiscard]] Vector3 position() const {
        Refresh();
        return m_worldPosition;
    }
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const {
        Refresh();
        return m_worldRotation;
    }
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated non-uniform parents give.
    [[nodiscard]] Vector3 lossyScale() const {
        Refresh();
        return m_worldScale;
    }

    // The object's axes in world space.
    [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }
    [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
    [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }

    // Local point to world point (position, rotation and scale).
    [[nodiscard]] Vector3 TransformPoint(const Vector3& point) const;
    // Local direction to world direction (rotation only).
    [[nodiscard]] Vector3 TransformDirection(const Vector3& direction) const;
    // Local vector to world vector (rotation and scale).
    [[nodiscard]] Vector3 TransformVector(const Vector3& vector) const;
    // The inverses; a zero scale component maps to 0 on that axis.
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& direction) const;
    [[nodiscard]] Vector3 InverseTransformVector(const Vector3& vector) const;

    // Moves by delta in world space.
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }
    // Turns the object's forward axis towards a world point.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());

    // A number that stays the same while the world pose stays the same, and that no other
    // transform's pose ever had: a key for values worked out from the pose (a collider's volume).
    [[nodiscard]] std::uint64_t poseStamp() const {
        Refresh();
        return m_poseStamp;
    }

private:
    friend class Lifecycle;
    friend class Resources;

    // The local values or the parent changed: this transform and all under it are stale.
    void Changed();
    // Sets a local value; the kept world values stay when it is the same to the bit (a value
    // written again each frame leaves what hangs below it alone).
    void Assign(Vector3& field, const Vector3& value);
    void Assign(Quaternion& field, const Quaternion& value);
    void Refresh() const {
        if (m_stale) Recompute();
    }
    void Recompute() const;
    [[nodiscard]] const Quaternion& InverseLocalRotation() const;
    // At +0 with no turn and a scale of 1: FromParent leaves a point that KeptByAddingZero as it
    // is.
    [[nodiscard]] bool Plain() const;
    // Works out m_plainChain for the current pose.
    [[gnu::noinline]] void FindPlainChain() const;
    // InverseTransformPoint by the walk down the chain, for a fresh transform.
    [[gnu::noinline]] Vector3 WalkDown(const Vector3& point) const;
    // A point in the parent's space to this transform's local space.
    [[nodiscard]] Vector3 FromParent(const Vector3& inParent) const;

    GameObject* m_owner;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    // Follow the local values: the local rotation HasNoTurn, the local scale is 1 on every axis.
    bool m_noTurn = true;
    bool m_unitScale = true;

    // Kept world values; when m_stale is false, so is every parent's.
    mutable bool m_stale = true;
    mutable std::uint64_t m_poseStamp = 0;
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_worldScale = Vector3::one();
    // The last point given to InverseTransformPoint and its answer, under pose m_inverseStamp
    // (0: none yet; stamps start at 1).
    mutable std::uint64_t m_inverseStamp = 0;
    mutable Vector3 m_inverseIn;
    mutable Vector3 m_inverseOut;
    // Whether this transform and every one above it is Plain, under pose m_plainChainStamp (0:
    // not worked out yet).
    mutable std::uint64_t m_plainChainStamp = 0;
    mutable bool m_plainChain = false;
    // Quaternion::Inverse of m_localRotation and whether it HasNoTurn, unless
    // m_inverseRotationStale (set by every change of the local rotation).
    mutable bool m_inverseRotationStale = true;
    mutable bool m_inverseNoTurn = false;
    mutable Quaternion m_inverseRotation;

    inline static std::uint64_t s_lastStamp = 0;
};

}  // namespace delve::engine
