/*
 * Flies an object from one point to another and then runs a one-time finish. The two launch
 * methods map world points into interface space and hand over to SetupParticle, which stores the
 * flight and activates the object. Update places the object from the time elapsed since the
 * launch, not step by step, and calls Hit once the time is up. Path does the spherical
 * interpolation, both for a flight and for the static Slerp.
 */
#include "core/ui/components/SlerpParticle.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"

namespace delve {

using engine::Vector3;

Vector3 SlerpParticle::InterfacePointOf(const Vector3& world, const engine::Camera* interfaceCamera,
                                        float z) {
    const engine::Camera* main = engine::Camera::main();
    if (main == nullptr) return {world.x, world.y, z};
    Vector3 point = interfaceCamera != nullptr
                        ? interfaceCamera->ViewportToWorldPoint(main->WorldToViewportPoint(world))
                        : main->WorldToScreenPoint(world);
    // The depth that comes out of the projection is dropped, so the particle lies in the plane the
    // caller asked for.
    point.z = z;
    return point;
}

void SlerpParticle::SlerpParticlesToUI(const Vector3& start, const Vector3& target,
                                       float flightTime, engine::Ref<engine::Animator> hitAnimator,
                                       std::string trigger, const engine::Camera* interfaceCamera,
                                       bool pooled, std::function<void()> hitAction) {
    SetupParticle(InterfacePointOf(start, interfaceCamera, target.z), target, flightTime,
                  std::move(hitAnimator), std::move(trigger), pooled, std::move(hitAction));
}

void SlerpParticle::SlerpParticlesToWorld(const Vector3& start, const Vector3& target,
                                          float flightTime,
                                          engine::Ref<engine::Animator> hitAnimator,
                                          std::string trigger,
                                          const engine::Camera* interfaceCamera, bool pooled,
                                          std::function<void()> hitAction) {
    const float z = interfaceCamera != nullptr ? interfaceCamera->transform().position().z : 0.0f;
    SetupParticle(InterfacePointOf(start, interfaceCamera, z),
                  InterfacePointOf(target, interfaceCamera, z), flightTime,
                  std::move(hitAnimator), std::move(trigger), pooled, std::move(hitAction));
}

// Classifies the pair of points. The kind stays straight if either point is practically at the
// origin and so has no direction, or if the directions nearly coincide, where dividing by sinAngle
// would be unstable.
SlerpParticle::Path::Path(const Vector3& a, const Vector3& b) {
    la = a.magnitude();
    lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return;
    da = a / la;
    db = b / lb;
    // Rounding can push the dot product of two unit vectors just past 1, for which acos gives NaN.
    const float cosAngle = std::clamp(Vector3::Dot(da, db), -1.0f, 1.0f);
    angle = std::acos(cosAngle);
    if (angle < 1e-4f) return;
    // Near half a turn the sine approaches 0 and the two directions no longer fix a plane to turn
    // in, so the weights used for a normal turn would fail.
    if (angle > 3.14159f) {
        // Opposite directions: turn through any perpendicular axis.
        axis = Vector3::Cross(da, Vector3::up());
        // If da points along up or down, the first cross product vanishes and cannot be
        // normalized; right is then sure to be perpendicular enough.
        if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::Cross(da, Vector3::right());
        axis = axis.normalized();
        kind = Kind::opposite;
    } else {
        sinAngle = std::sin(angle);
        kind = Kind::turn;
    }
}

// Blends direction and length separately. From (2,0,0) to (0,4,0) at t = 0.5 the length is 3, both
// weights are sin 45° / sin 90° = 0.707, and the result is about (2.12, 2.12, 0).
Vector3 SlerpParticle::Path::At(const Vector3& a, const Vector3& b, float t) const {
    if (kind == Kind::straight) return Vector3::Lerp(a, b, t);
    const float length = la + (lb - la) * t;
    Vector3 dir;
    if (kind == Kind::opposite) {
        const float turn = angle * t;
        dir = da * std::cos(turn) + axis * std::sin(turn);
    } else {
        dir =
            da * (std::sin((1.0f - t) * angle) / sinAngle) + db * (std::sin(t * angle) / sinAngle);
    }
    return dir * length;
}

Vector3 SlerpParticle::Slerp(const Vector3& a, const Vector3& b, float t) {
    return Path(a, b).At(a, b, std::clamp(t, 0.0f, 1.0f));
}

void SlerpParticle::SetupParticle(const Vector3& start, const Vector3& target, float flightTime,
                                  engine::Ref<engine::Animator> hitAnimator, std::string trigger,
                                  bool pooled, std::function<void()> hitAction) {
    const engine::Random::Point offset = engine::Random::Current().InsideUnitCircle();
    m_movefrom = {start.x + offset.x * RandomOffsetRadius, start.y + offset.y * RandomOffsetRadius,
                  start.z};
    m_moveto = target;
    // A pooled particle may still hold the path of its previous flight, which must not be reused.
    m_pathKnown = false;
    // A flight of no length (or a bad one) ends in its first frame.
    m_invJourneyTime = flightTime > 0.0f && std::isfinite(flightTime)
                           ? 1.0f / flightTime
                           : std::numeric_limits<float>::infinity();
    transform().SetPosition(m_movefrom);
    m_startTime = engine::Time::time();
    moveType = engine::Random::Current().Range(0, 2) == 0 ? MoveType::lerp : MoveType::slerp;
    m_hitAnimator = std::move(hitAnimator);
    m_trigger = std::move(trigger);
    m_pooled = pooled;
    m_hitAction = std::move(hitAction);
    m_flying = true;
    // Activated last, so that whatever runs on activation finds the flight fully set up.
    gameObject().SetActive(true);
}

void SlerpParticle::Update() {
    if (!m_flying) return;
    const float elapsed = engine::Time::time() - m_startTime;
    // In the launch frame elapsed can be 0, and 0 times infinity is NaN, so the infinite case is
    // answered without multiplying.
    const float t = std::isinf(m_invJourneyTime) ? 1.0f : elapsed * m_invJourneyTime;
    const float eased = std::clamp(t, 0.0f, 1.0f);
    // The cube gives a slow start and a fast arrival: at half the flight time k is 0.5^3 = 0.125.
    const float k = eased * eased * eased;
    if (moveType == MoveType::lerp) {
        transform().SetPosition(Vector3::Lerp(m_movefrom, m_moveto, k));
    } else {
        if (!m_pathKnown) {
            // Built in the first frame that needs it, so a lerp flight does not pay for it.
            m_path = Path(m_movefrom, m_moveto);
            m_pathKnown = true;
        }
        transform().SetPosition(m_path.At(m_movefrom, m_moveto, k));
    }
    // Tested after the move, which used k = 1 in this case, so the particle stands on its target
    // when Hit runs.
    if (t >= 1.0f) Hit();
}

void SlerpParticle::Hit() {
    m_flying = false;
    if (engine::Animator* animator = m_hitAnimator.Get()) {
        if (!m_trigger.empty()) animator->SetTrigger(m_trigger);
    }
    const engine::Ref<SlerpParticle> self(this);
    if (m_hitAction) {
        // Moved into a local first: the action cannot run twice, and its captures stay alive even
        // if it destroys this particle.
        auto action = std::move(m_hitAction);
        m_hitAction = nullptr;
        try {
            action();
        } catch (const std::exception& e) {
            io::Log::Error(std::string("The hit action of a reward particle failed: ") + e.what());
        }
    }
    // The action may have destroyed the particle, and then its object must not be touched.
    if (!self) return;
    if (m_pooled) {
        gameObject().SetActive(false);
    } else {
        engine::Object::Destroy(gameObject());
    }
}

}  // namespace delve
