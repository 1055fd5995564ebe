#include "world/flyins/SlerpTarget.h"

#include "core/helpers/SimplePoolManager.h"
#include "core/ui/components/SlerpParticle.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/flyins/InterfacePoint.h"

namespace delve {

engine::GameObject* SlerpTarget::Launch(const engine::Vector3& start) {
    SimplePoolManager* pool = m_pool.Get();
    if (pool == nullptr) return nullptr;
    SlerpParticle* particle = pool->GetPooledComponent<SlerpParticle>();
    if (particle == nullptr) return nullptr;
    const float extra = m_randomOffsetTime > 0.0f
                            ? engine::Random::Current().Range(0.0f, m_randomOffsetTime)
                            : 0.0f;
    particle->SetupParticle(start, transform().position(), m_time + extra, m_targetAnimator,
                            m_trigger, true, nullptr);
    return &particle->gameObject();
}

void SlerpTarget::SlerpFromHud(const engine::Vector3& from) {
    Launch({from.x, from.y, transform().position().z});
}

void SlerpTarget::SlerpFromWorld(const engine::Vector3& from) {
    Launch(InterfacePoint::FromWorld(from, transform().position().z));
}

engine::GameObject* SlerpTarget::SlerpFromWorldAndReturnParticle(const engine::Vector3& from) {
    return Launch(InterfacePoint::FromWorld(from, transform().position().z));
}

}  // namespace delve
