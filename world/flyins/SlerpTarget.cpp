/*
 * Launch takes a particle from the pool and starts its flight to this object's position; the
 * public methods only choose whether the start is a point of the world or of the interface.
 * Without a pool or a particle it returns null, which the methods without a result ignore.
 */
#include "world/flyins/SlerpTarget.h"

#include "core/helpers/SimplePoolManager.h"
#include "core/registries/BindingManager.h"
#include "core/ui/components/SlerpParticle.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {

engine::GameObject* SlerpTarget::Launch(const engine::Vector3& start, bool fromWorld) {
    SimplePoolManager* pool = m_pool.Get();
    if (pool == nullptr) return nullptr;
    SlerpParticle* particle = pool->GetPooledComponent<SlerpParticle>();
    if (particle == nullptr) return nullptr;
    // Spreads the arrivals of particles launched together: with the default fields a flight takes
    // between 1 and 1.5 seconds.
    const float extra = m_randomOffsetTime > 0.0f
                            ? engine::Random::Current().Range(0.0f, m_randomOffsetTime)
                            : 0.0f;
    // Read at each launch, so a counter that has moved gets later particles at its new place.
    const engine::Vector3 target = transform().position();
    if (fromWorld) {
        const BindingManager* binding = BindingManager::Instance();
        // The particle carries the world point onto the interface itself, with a null camera when
        // there is no registry.
        particle->SlerpParticlesToUI(start, target, m_time + extra, m_targetAnimator, m_trigger,
                                     binding != nullptr ? binding->UICamera.Get() : nullptr, true,
                                     nullptr);
    } else {
        particle->SetupParticle({start.x, start.y, target.z}, target, m_time + extra,
                                m_targetAnimator, m_trigger, true, nullptr);
    }
    return &particle->gameObject();
}

void SlerpTarget::SlerpFromHud(const engine::Vector3& from) {
    Launch(from, false);
}

void SlerpTarget::SlerpFromWorld(const engine::Vector3& from) {
    Launch(from, true);
}

engine::GameObject* SlerpTarget::SlerpFromWorldAndReturnParticle(const engine::Vector3& from) {
    return Launch(from, true);
}

}  // namespace delve
