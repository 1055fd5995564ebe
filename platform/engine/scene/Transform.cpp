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
    m_noTurn = Quaternion::HasNoTurn(value);
    m_inverseRotationStale = true;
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

// A walk up the chain: each transform maps the point from its space to its parent's.
Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 p = point;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        // Unturned and unscaled, scaling and turning leave such a point as it is, to the bit.
        if (t->m_noTurn && t->m_unitScale && Quaternion::KeptByAddingZero(p)) {
            p = t->m_localPosition + p;
        } else {
            p = t->m_localPosition + t->m_localRotation * Vector3::Scale(t->m_localScale, p);
        }
    }
    return p;
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 v = vector;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        v = t->m_localRotation * Vector3::Scale(t->m_localScale, v);
    }
    return v;
}

const Quaternion& Transform::InverseLocalRotation() const {
    if (m_inverseRotationStale) {
        m_inverseRotation = Quaternion::Inverse(m_localRotation);
        m_inverseNoTurn = Quaternion::HasNoTurn(m_inverseRotation);
        m_inverseRotationStale = false;
    }
    return m_inverseRotation;
}

bool Transform::Plain() const {
    // Subtracting +0 leaves every number as it was; so does a turn without a turn and a division
    // by 1, for a point that KeptByAddingZero (and what comes out still is one).
    constexpr Vector3 kZero{0.0f, 0.0f, 0.0f};
    static_cast<void>(InverseLocalRotation());  // works out m_inverseNoTurn
    return Same(m_localPosition, kZero) && m_inverseNoTurn && m_unitScale;
}

// Inline: the walk down a chain calls it once for each transform on the way.
inline Vector3 Transform::FromParent(const Vector3& inParent) const {
    const Vector3 moved = inParent - m_localPosition;
    const Quaternion& inverse = InverseLocalRotation();
    // The same bits as turning and dividing, when they leave the point as it is.
    const Vector3 turned =
        m_inverseNoTurn && Quaternion::KeptByAddingZero(moved) ? moved : inverse * moved;
    return m_unitScale ? turned : SafeDivide(turned, m_localScale);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Fresh here means fresh all the way up, so every pose stamp on the chain is current.
    Refresh();
    if (m_plainChainStamp != m_poseStamp) FindPlainChain();
    // Each step down such a chain leaves the point as it is, to the bit.
    if (m_plainChain && Quaternion::KeptByAddingZero(point)) return point;
    return WalkDown(point);
}

void Transform::FindPlainChain() const {
    m_plainChain = true;
    for (const Transform* t = this; t != nullptr && m_plainChain; t = t->parent()) {
        m_plainChain = t->Plain();
    }
    m_plainChainStamp = m_poseStamp;
}

// The point goes down the chain from the top, each transform mapping it from its parent's space
// to its own. The walk up stops early at the nearest transform that kept this very point under
// its current pose; every transform passed on the way keeps its answer for the next question.
Vector3 Transform::WalkDown(const Vector3& point) const {
    constexpr int kChain = 32;
    const Transform* chain[kChain];
    int n = 0;
    Vector3 p = point;
    for (const Transform* t = this; t != nullptr; t = t->parent()) {
        if (t->m_inverseStamp == t->m_poseStamp && Same(point, t->m_inverseIn)) {
            p = t->m_inverseOut;
            break;
        }
        if (n == kChain) {
            // A deeper chain continues in pieces of kChain (each fresh, as this one is).
            p = t->WalkDown(point);
            break;
        }
        chain[n++] = t;
    }
    while (n > 0) {
        const Transform& t = *chain[--n];
        p = t.FromParent(p);
        t.m_inverseOut = p;
        t.m_inverseIn = point;
        t.m_inverseStamp = t.m_poseStamp;
    }
    return p;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const Transform* p = parent();
    const Vector3 inParent = p ? p->InverseTransformVector(vector) : vector;
    return SafeDivide(InverseLocalRotation() * inParent, m_localScale);
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 direction = target - position();
    if (direction.sqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace delve::engine
