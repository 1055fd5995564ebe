#pragma once
// A point of the scenery on a spring: pulled back to its rest position every frame, damped, and
// pushed away by the blast waves of breaking blocks and explosions, a little later the further
// away it is. Other parts (LookAtRelative) hang on its rest and current positions.

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "world/damage/BlastWave.h"

namespace delve {

class SpringConstraint : public engine::Behaviour {
public:
    explicit SpringConstraint(float weight = 1.0f) : m_weight(weight) {}
    SpringConstraint(const SpringConstraint& other) : Behaviour(other), m_weight(other.m_weight) {}

    // The push of one wave: its wait, then the speed it adds.
    void Push(const BlastWave& wave);

    float m_weight = 1.0f;
    engine::Vector3 Origin;
    engine::Vector3 Pos;

    [[nodiscard]] const engine::Vector3& Speed() const { return m_speed; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { m_subscriptions.Dispose(); }

private:
    engine::Vector3 m_speed;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
