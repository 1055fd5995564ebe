/*
 * Switches its object off from the second frame on, as soon as the tree holds no particle system
 * or the one found is not playing.
 */
#include "world/feedback/PooledEffect.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

const engine::ParticleSystem* PooledEffect::Particles() {
    const std::uint64_t version = gameObject().subtreeVersion();
    if (m_hasOwn && m_ownVersion == version) {
        // Even at an unchanged version the reference may come back empty; the search below then
        // runs again.
        if (const engine::ParticleSystem* own = m_own.Get()) return own;
    }
    auto* found = GetComponentInChildren<engine::ParticleSystem>();
    // A system on a child is returned but not remembered, so the next call searches again.
    m_hasOwn = found != nullptr && &found->gameObject() == &gameObject();
    m_own = m_hasOwn ? found : nullptr;
    m_ownVersion = version;
    return found;
}

void PooledEffect::Update() {
    // The first frame lets a system enabled this frame start playing.
    if (++m_frames < 2) return;
    const engine::ParticleSystem* particles = Particles();
    if (particles == nullptr || !particles->isPlaying()) gameObject().SetActive(false);
}

}  // namespace delve
