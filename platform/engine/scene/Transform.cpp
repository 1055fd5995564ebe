#include "platform/engine/scene/Transform.h"

#include <bit>

#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

float SafeDivide(float value, float by) {
    if (by == 1.0f) return value;  // what the division gives, without dividing
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 SafeDivide(const Vector3& v, const Vector3& by) {
    return {SafeDivide(v.x, by.x), SafeDivide(v.y, by.y), SafeDivide(v.z, by.z)};
}

// Equal to the bit (so that 0 and -0 are told apart, as the arithmetic may tell them apart).
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Same(const Vector3& a, const Vector3& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

bool Same(const Quaternion& a, const Quaternion& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = m_owner->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::Changed() {
    // A stale transform has only stale ones under it, so the walk stops there.
    if (m_stale) return;
    m_stale = true;
    for (int i = 0; i < m_owner->childCount(); ++i) m_owner->GetChild(i)->transform().Changed();
}

void Transform::Assign(Vector3& field, const Vector3& value) {
    if (Same(field, value)) return;
    field = value;
    Changed();
}

void Transform::Assign(Quaternion& field, const Quaternion& value) {
    if (Same(field, value)) return;
    field = value;
    Changed();
}

void Transform::Recompute() const {
    const Transform* p = parent();
    if (p != nullptr) {
        p->Refresh();
        m_worldPosition = p->TransformPoint(m_localPosition);
        m_worldRotation = p->m_worldRotation * m_localRotation;
        m_worldScale = Vector3::Scale(p->m_worldScale, m_localScale);
    } else {
        m_worldPosition = m_localPosition;
        m_worldRotation = m_localRotation;
        m_worldScale = m_localScale;
    }
    m_poseStamp = ++s_lastStamp;
    m_stale = false;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* p = parent();
    Assign(m_localPosition, p ? p->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* p = parent();
    Assign(m_localRotation, p ? Quaternion::Inverse(p->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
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
    Refresh();
    if (m_inverseStamp == m_poseStamp && Same(point, m_inverseIn)) return m_inverseOut;
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformPoint(point) : point;
    if (!Same(m_inverseRotationOf, m_localRotation)) {
        m_inverseRotationOf = m_localRotation;
        m_inverseRotation = Quaternion::Inverse(m_localRotation);
    }
    m_inverseOut = SafeDivide(m_inverseRotation * (inParent - m_localPosition), m_localScale);
    m_inverseIn = point;
    m_inverseStamp = m_poseStamp;
    return m_inverseOut;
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
