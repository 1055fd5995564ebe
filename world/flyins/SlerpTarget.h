#pragma once
// A counter's icon on screen that reward particles fly to: each launch takes a particle from the
// target's pool and sends it here in m_time plus up to m_randomOffsetTime seconds, from a point of
// the interface (SlerpFromHud) or of the world (SlerpFromWorld, carried onto the interface first).
// On arrival the particle fires m_trigger on the counter's animator and goes back to its pool.
// With every particle in use (and a pool that may not grow) a launch shows nothing: the reward
// itself has been paid already.

#include <string>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class Animator;
class GameObject;
}  // namespace delve::engine

namespace delve {

class SimplePoolManager;

class SlerpTarget : public engine::Behaviour {
public:
    SlerpTarget() = default;
    SlerpTarget(engine::Ref<SimplePoolManager> pool, engine::Ref<engine::Animator> animator)
        : m_targetAnimator(std::move(animator)), m_pool(std::move(pool)) {}

    // From the x and y of `from` at the target's depth.
    void SlerpFromHud(const engine::Vector3& from);
    // From a point of the world, as the main camera shows it.
    void SlerpFromWorld(const engine::Vector3& from);
    // As SlerpFromWorld; the particle's object, so the caller can dress it (nullptr: none free).
    engine::GameObject* SlerpFromWorldAndReturnParticle(const engine::Vector3& from);

    engine::Ref<engine::Animator> m_targetAnimator;
    engine::Ref<SimplePoolManager> m_pool;
    float m_time = 1.0f;
    float m_randomOffsetTime = 0.5f;
    std::string m_trigger = "Coinhit";

private:
    // A flight from start, a point of the world (seen through the cameras) or of the interface.
    engine::GameObject* Launch(const engine::Vector3& start, bool fromWorld);
};

}  // namespace delve
