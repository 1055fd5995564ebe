#pragma once
// A tree pivoting on its base, driven by a particle at its top that a spring pulls back to rest:
// blast waves push the particle (the nearer, the harder; the wave's weight plays no part) and
// the tree turns after it. A heavier tree is pulled back and damped less.

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "world/damage/BlastWave.h"

namespace delve {

class TreeSwinger : public engine::Behaviour {
public:
    explicit TreeSwinger(float weight = 1.0f, float height = 2.0f)
        : m_weight(weight), m_height(height) {}
    TreeSwinger(const TreeSwinger& other)
        : Behaviour(other), m_weight(other.m_weight), m_height(other.m_height) {}

    void Push(const BlastWave& wave);

    float m_weight = 1.0f;
    float m_height = 2.0f;

    [[nodiscard]] const engine::Vector3& ParticlePosition() const { return m_particlePos; }
    [[nodiscard]] const engine::Vector3& Speed() const { return m_speed; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { m_subscriptions.Dispose(); }

private:
    engine::Vector3 m_particleOrigin;
    engine::Vector3 m_particlePos;
    engine::Vector3 m_speed;
    engine::Quaternion m_rot;
    float m_invWeight = 1.0f;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
