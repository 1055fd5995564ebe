#include "platform/engine/scene/Transform.h"

#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 SafeDivide(const Vector3& v, const Vector3& by) {
    return {SafeDivide(v.x, by.x), SafeDivide(v.y, by.y), SafeDivide(v.z, by.z)};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* p = parent();
    m_localPosition = p ? p->InverseTransformPoint(position) : position;
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* p = parent();
    m_localRotation = p ? Quaternion::Inverse(p->rotation()) * rotation : rotation;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    const Vector3 inParent =
        m_localPosition + m_localRotation * Vector3::Scale(m_localScale, point);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    const Vector3 inParent = m_localRotation * Vector3::Scale(m_localScale, vector);
    const Transform* p = parent();
    return p ? p->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition),
                      m_localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(m_localRotation) * inParent, m_localScale);
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    if (direction.sqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace delve::engine
