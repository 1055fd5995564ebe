#pragma once
// A pooled particle effect that gives itself back: once its particle system has played out, its
// object is deactivated and the pool may hand it out again.

#include <cstdint>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class ParticleSystem;
}

namespace delve {

class PooledEffect : public engine::Behaviour {
protected:
    void OnEnable() override { m_frames = 0; }
    void Update() override;

private:
    // The first particle system of the object and its children (active ones).
    const engine::ParticleSystem* Particles();

    int m_frames = 0;
    // A system found on the object itself comes before any child's, so it stays the answer while
    // the object's tree keeps its version and the system lives.
    engine::Ref<engine::ParticleSystem> m_own;
    std::uint64_t m_ownVersion = 0;
    bool m_hasOwn = false;
};

}  // namespace delve
