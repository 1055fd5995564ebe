#pragma once
// A reward particle that flies from a point to a counter: launched with SetupParticle, it starts
// at the start point moved by a random offset within RandomOffsetRadius in x and y, and eases
// towards the target along a straight or a spherical path (picked at random), at t^3 of the
// flight time t; in the frame in which the flight ends it fires the hit animation's trigger, runs
// the hit action, and then goes back to its pool (deactivated) or is destroyed.

#include <functional>
#include <string>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class Animator;
class Camera;
}

namespace delve {

class SlerpParticle : public engine::Behaviour {
public:
    enum class MoveType { lerp = 0, slerp = 1 };

    SlerpParticle() = default;
    SlerpParticle(const SlerpParticle& other)
        : engine::Behaviour(other), RandomOffsetRadius(other.RandomOffsetRadius) {}

    float RandomOffsetRadius = 0.3f;
    MoveType moveType = MoveType::lerp;

    // Launches a flight of flightTime seconds (game time) and activates the object. The hit
    // animation (may be empty) gets `trigger` when the flight ends.
    void SetupParticle(const engine::Vector3& start, const engine::Vector3& target,
                       float flightTime, engine::Ref<engine::Animator> hitAnimator,
                       std::string trigger, bool pooled, std::function<void()> hitAction);

    // A flight from a point of the world to a point of the interface: the start is seen through
    // the main camera and taken to the interface camera's point at the same viewport position,
    // at the target's depth. Without a main camera the start is taken as it is, and without an
    // interface camera the canvas is the screen: the main camera's screen point.
    void SlerpParticlesToUI(const engine::Vector3& start, const engine::Vector3& target,
                            float flightTime, engine::Ref<engine::Animator> hitAnimator,
                            std::string trigger, const engine::Camera* interfaceCamera,
                            bool pooled, std::function<void()> hitAction);
    // A flight between two points of the world, both taken into the interface as above, both at
    // the depth of the interface camera's own position.
    void SlerpParticlesToWorld(const engine::Vector3& start, const engine::Vector3& target,
                               float flightTime, engine::Ref<engine::Animator> hitAnimator,
                               std::string trigger, const engine::Camera* interfaceCamera,
                               bool pooled, std::function<void()> hitAction);

    // Where a point of the world shows in the interface, at depth z (as SlerpParticlesToUI
    // takes its start).
    [[nodiscard]] static engine::Vector3 InterfacePointOf(const engine::Vector3& world,
                                                          const engine::Camera* interfaceCamera,
                                                          float z);

    [[nodiscard]] bool flying() const { return m_flying; }
    [[nodiscard]] const engine::Vector3& moveFrom() const { return m_movefrom; }
    [[nodiscard]] const engine::Vector3& moveTo() const { return m_moveto; }

    // Spherical interpolation of two points seen from the origin: the direction turns along the
    // great circle and the length changes linearly; t is clamped to 0..1.
    [[nodiscard]] static engine::Vector3 Slerp(const engine::Vector3& a, const engine::Vector3& b,
                                               float t);

protected:
    void Update() override;

private:
    // What a spherical path between two points needs that does not change along the way, worked
    // out once by the very arithmetic a single Slerp uses.
    struct Path {
        enum class Kind { straight, turn, opposite };
        Path() = default;
        Path(const engine::Vector3& a, const engine::Vector3& b);
        // The point at t (0..1) of the way from a to b, the ends the path was made for.
        [[nodiscard]] engine::Vector3 At(const engine::Vector3& a, const engine::Vector3& b,
                                         float t) const;

        Kind kind = Kind::straight;
        float la = 0.0f;
        float lb = 0.0f;
        engine::Vector3 da;
        engine::Vector3 db;
        float angle = 0.0f;
        float sinAngle = 0.0f;
        // The axis turned through, for opposite directions.
        engine::Vector3 axis;
    };

    void Hit();

    engine::Vector3 m_movefrom;
    engine::Vector3 m_moveto;
    // The spherical path from m_movefrom to m_moveto, once m_pathKnown.
    Path m_path;
    bool m_pathKnown = false;
    float m_invJourneyTime = 0.0f;
    float m_startTime = 0.0f;
    engine::Ref<engine::Animator> m_hitAnimator;
    std::string m_trigger;
    bool m_pooled = false;
    std::function<void()> m_hitAction;
    bool m_flying = false;
};

}  // namespace delve
