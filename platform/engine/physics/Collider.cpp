/*
 * Places box and sphere volumes in the world and answers closest-point, overlap and ray queries on
 * them. The queries read a kept world shape through Shape(), which hands it back while the
 * transform's pose stamp and the local fields are the same to the bit. Otherwise Reshape builds it
 * anew from the pose PoseAt finds, and draws a new version number, by which the trigger step sees
 * the change. These caches are written from const methods without a lock, so one collider must not
 * be queried from two threads at once.
 */
#include "platform/engine/physics/Collider.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

// The world pose in one walk up the parents (the scale as Transform::lossyScale, without skew).
const Collider::Pose& Collider::PoseAt(const Vector3& localPoint) const {
    const Transform& t = transform();
    const std::uint64_t stamp = t.poseStamp();
    if (stamp == m_poseStamp && Vector3::SameBits(localPoint, m_poseLocalPoint)) return m_pose;
    // The walk goes from the object to the root, and each level scales, then turns, then moves the
    // point. Example without turns: point (1,0,0) on an object of scale 2 at (3,0,0) becomes
    // (5,0,0), and a parent of scale 10 at the origin makes it (50,0,0) with a world scale of 20.
    Pose pose{localPoint, Quaternion::identity(), Vector3::one()};
    for (const Transform* x = &t; x != nullptr; x = x->parent()) {
        const Vector3 scaled = Vector3::Scale(x->localScale(), pose.point);
        // Most objects are not turned; skipping the identity keeps queries cheap.
        if (x->localRotation() == Quaternion::identity()) {
            pose.point = x->localPosition() + scaled;
        } else {
            pose.point = x->localPosition() + x->localRotation() * scaled;
            // The parent's turn goes on the left, since it applies after those gathered below it.
            pose.rotation = x->localRotation() * pose.rotation;
        }
        pose.scale = Vector3::Scale(x->localScale(), pose.scale);
    }
    m_pose = pose;
    m_poseLocalPoint = localPoint;
    m_poseStamp = stamp;
    return m_pose;
}

namespace {

// Products of unit quaternions drift from unit length by a few float steps; the boxes the two
// turns describe then differ by far less than the trigger step's margins.
constexpr float kUnitTolerance = 1e-5f;

float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(true);
}

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::OnEnable() {
    // Without a current world nothing is entered; Add passes over a collider already in its list.
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Remove(*this);
}

bool Collider::OverlapsSphere(const Vector3& c, float radius) const {
    // Written as a negation so that a NaN radius is refused along with negative ones. Zero passes
    // and tests the single point.
    if (!(radius >= 0.0f)) return false;
    return (ClosestPoint(c) - c).sqrMagnitude() <= radius * radius;
}

inline const BoxCollider::WorldShape& BoxCollider::Shape() const {
    const std::uint64_t stamp = gameObject().transform().poseStamp();
    if (stamp == m_shapeStamp && Vector3::SameBits(center, m_shapeCenter) &&
        Vector3::SameBits(size, m_shapeSize))
        return m_shape;
    return Reshape(stamp);
}

BoxCollider::WorldBox BoxCollider::worldBox() const {
    return Shape().box;
}

std::uint64_t BoxCollider::shapeVersion() const {
    return Shape().version;
}

const BoxCollider::WorldShape& BoxCollider::Reshape(std::uint64_t stamp) const {
    const Pose& pose = PoseAt(center);
    WorldShape& s = m_shape;
    // Both factors are made positive, because std::clamp in ClosestPoint needs its lower bound no
    // greater than its upper. Example: size (2,-4,1) under scale (-3,1,2) gives half sizes
    // (3,2,1).
    s.box = {pose.point, pose.rotation, Vector3::Scale(Abs(size), Abs(pose.scale)) * 0.5f};
    s.turned = !(s.box.rotation == Quaternion::identity());
    // The dot product of the rotation with itself is its squared length. The negated comparison
    // makes a NaN length count as skewed too.
    s.skewed = s.turned && !(std::fabs(Quaternion::Dot(s.box.rotation, s.box.rotation) - 1.0f) <=
                             kUnitTolerance);
    s.sqrRadius = s.box.half.sqrMagnitude();
    s.bounds.center = s.box.center;
    const Vector3& h = s.box.half;
    if (!s.turned && std::isfinite(h.x) && std::isfinite(h.y) && std::isfinite(h.z)) {
        // Unturned, the axes below are the unit axes (their zeros made positive by Abs), and
        // adding their zeros to the finite half sizes leaves those as they are.
        s.bounds.extents = h;
    } else {
        // Only this branch sets the inverse. An unturned box may hold an old one, so readers look
        // at turned first.
        s.inverse = Quaternion::Inverse(s.box.rotation);
        // The world extent of a turned box: the absolute axes weighted by the half sizes.
        const Vector3 ax = Abs(s.box.rotation * Vector3::right()) * h.x;
        const Vector3 ay = Abs(s.box.rotation * Vector3::up()) * h.y;
        const Vector3 az = Abs(s.box.rotation * Vector3::forward()) * h.z;
        // Example: half sizes (2,1,1) turned 45 degrees about z reach about 0.707 * 2 + 0.707 * 1
        // = 2.12 along both x and y, and 1 along z.
        s.bounds.extents = ax + ay + az;
    }
    // The number is new even if the shape comes out as before; that costs the trigger step a
    // repeated test, whereas a reused number would make it miss a change.
    s.version = NextShapeVersion();
    m_shapeStamp = stamp;
    m_shapeCenter = center;
    m_shapeSize = size;
    return m_shape;
}

Bounds BoxCollider::bounds() const {
    return Shape().bounds;
}

bool BoxCollider::SweepBounds(Bounds& out) const {
    const WorldShape& s = Shape();
    out = s.bounds;
    return !s.skewed;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    const WorldShape& s = Shape();
    const WorldBox& box = s.box;
    const Vector3 local = s.turned ? s.inverse * (point - box.center) : point - box.center;
    const Vector3 clamped{std::clamp(local.x, -box.half.x, box.half.x),
                          std::clamp(local.y, -box.half.y, box.half.y),
                          std::clamp(local.z, -box.half.z, box.half.z)};
    // An inside point is returned as given, not turned back into the world, so its distance to
    // itself is exactly zero and no rounding creeps in.
    if (clamped == local) return point;
    return box.center + (s.turned ? box.rotation * clamped : clamped);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (ray.direction == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    const WorldShape& s = Shape();
    const WorldBox& box = s.box;
    // Far from the box's bounding sphere: no hit, without turning the ray into the box's axes.
    const Vector3 toCenter = box.center - ray.origin;
    // Along is the distance to the point of the ray nearest the centre, which holds for a
    // direction of unit length.
    const float along = Vector3::Dot(toCenter, ray.direction);
    const float r2 = s.sqrRadius;
    if (along < 0.0f && toCenter.sqrMagnitude() > r2) return false;
    // By Pythagoras the left side is the squared distance of the centre from the ray's line.
    // Example: a centre 5 ahead and 2 aside gives 29 - 25 = 4, well over the 0.75 of a unit cube.
    // The margin keeps rounding from dropping grazing hits.
    if (toCenter.sqrMagnitude() - along * along > r2 * 1.0001f + 1e-6f) return false;
    const bool turned = s.turned;
    const Vector3 o = turned ? s.inverse * (ray.origin - box.center) : ray.origin - box.center;
    const Vector3 d = turned ? s.inverse * ray.direction : ray.direction;
    float tMin = -INFINITY;
    float tMax = INFINITY;
    int axisIn = -1;
    bool inside = true;
    // Each axis cuts the ray to the stretch between two opposite faces, and the box is hit where
    // the three stretches overlap. Example: half sizes 1, origin (-5,0,0), direction (1,0,0): x
    // gives 4 to 6, y and z set no limit, so the hit is at 4 with normal (-1,0,0).
    for (int axis = 0; axis < 3; ++axis) {
        const float oa = Axis(o, axis);
        const float da = Axis(d, axis);
        const float h = Axis(box.half, axis);
        if (oa < -h || oa > h) inside = false;
        // A ray parallel to the faces either misses or is not limited by them. Dividing would give
        // NaN for an origin lying on a face.
        if (da == 0.0f) {
            if (oa < -h || oa > h) return false;
            continue;
        }
        float t1 = (-h - oa) / da;
        float t2 = (h - oa) / da;
        if (t1 > t2) std::swap(t1, t2);
        // The latest entry is where the ray gets into the box. On a tie, as at an edge, the
        // earlier axis keeps the normal.
        if (t1 > tMin) {
            tMin = t1;
            axisIn = axis;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (inside || axisIn < 0 || tMin < 0.0f || tMin > maxDistance) return false;
    Vector3 n;
    // The face entered looks against the ray's travel along that axis.
    const float sign = Axis(d, axisIn) > 0.0f ? -1.0f : 1.0f;
    (axisIn == 0 ? n.x : (axisIn == 1 ? n.y : n.z)) = sign;
    hit.distance = tMin;
    hit.point = ray.GetPoint(tMin);
    hit.normal = turned ? box.rotation * n : n;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.rigidbody = attachedRigidbody();
    return true;
}

inline const SphereCollider::WorldShape& SphereCollider::Shape() const {
    const std::uint64_t stamp = gameObject().transform().poseStamp();
    // The radius is compared as bits, so even a NaN radius matches itself and is not worked out
    // again at every query.
    if (stamp == m_shapeStamp && std::bit_cast<std::uint32_t>(radius) == m_shapeRadius &&
        Vector3::SameBits(center, m_shapeCenter))
        return m_shape;
    return Reshape(stamp);
}

Vector3 SphereCollider::worldCenter() const {
    return Shape().center;
}

float SphereCollider::worldRadius() const {
    return Shape().radius;
}

std::uint64_t SphereCollider::shapeVersion() const {
    return Shape().version;
}

const SphereCollider::WorldShape& SphereCollider::Reshape(std::uint64_t stamp) const {
    const Pose& pose = PoseAt(center);
    const Vector3 s = Abs(pose.scale);
    m_shape.center = pose.point;
    // The volume stays a sphere under uneven scale: radius 0.5 under scale (1,3,2) becomes 1.5.
    m_shape.radius = std::fabs(radius) * std::max({s.x, s.y, s.z});
    m_shape.version = NextShapeVersion();
    m_shapeStamp = stamp;
    m_shapeCenter = center;
    m_shapeRadius = std::bit_cast<std::uint32_t>(radius);
    return m_shape;
}

Bounds SphereCollider::bounds() const {
    const float r = worldRadius();
    return Bounds(worldCenter(), Vector3{r, r, r} * 2.0f);
}

bool SphereCollider::SweepBounds(Bounds& out) const {
    out = bounds();
    return true;
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 d = point - c;
    // This also catches the centre itself, so no zero vector is normalized below.
    if (d.sqrMagnitude() <= r * r) return point;
    return c + d.normalized() * r;
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (ray.direction == Vector3::zero() || !(maxDistance >= 0.0f)) return false;
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    const Vector3 oc = ray.origin - c;
    // With a unit direction, the distances to the surface solve t * t + 2 * b * t + c2 = 0.
    // Example: an origin 5 from the centre of a sphere of radius 1, aimed at it, gives c2 = 24, b
    // = -5, disc = 1 and t = 4. A start on the surface has c2 = 0 and counts as inside.
    const float c2 = oc.sqrMagnitude() - r * r;
    if (c2 <= 0.0f) return false;  // starts inside
    const float b = Vector3::Dot(oc, ray.direction);
    if (b > 0.0f) return false;  // points away
    const float disc = b * b - c2;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).normalized();
    hit.collider = const_cast<SphereCollider*>(this);
    hit.rigidbody = attachedRigidbody();
    return true;
}

}  // namespace delve::engine
