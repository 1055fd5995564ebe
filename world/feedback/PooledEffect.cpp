#include "world/feedback/PooledEffect.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

void PooledEffect::Update() {
    // The first frame lets a system enabled this frame start playing.
    if (++m_frames < 2) return;
    const auto* particles = GetComponentInChildren<engine::ParticleSystem>();
    if (particles == nullptr || !particles->isPlaying()) gameObject().SetActive(false);
}

}  // namespace delve
