#pragma once
// The position, rotation and scale of a GameObject relative to its parent, and the conversions
// between its local space and world space. World values are computed through the parent chain.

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
    void SetLocalPosition(const Vector3& position) { m_localPosition = position; }
    [[nodiscard]] const Quaternion& localRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { m_localRotation = rotation; }
    [[nodiscard]] const Vector3& localScale() const { return m_localScale; }
    void SetLocalScale(const Vector3& scale) { m_localScale = scale; }
    [[nodiscard]] Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        m_localRotation = Quaternion::Euler(degrees);
    }

    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, ignoring the skew that rotated non-uniform parents give.
    [[nodiscard]] Vector3 lossyScale() const;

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

private:
    friend class Resources;
    GameObject* m_owner;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
};

}  // namespace delve::engine
