/*
 * Registers particle bursts that differ only in length and particle count, each with a
 * PooledEffect added.
 */
#include "scenes/feedback/FeedbackTemplates.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "world/feedback/PooledEffect.h"

namespace delve::scenes {

void RegisterBurst(engine::Resources& resources, const char* path, float seconds, int particles) {
    resources.RegisterTemplate(path, [seconds, particles](engine::GameObject& root) {
        auto& system = root.AddComponent<engine::ParticleSystem>();
        system.duration = seconds;
        system.startLifetime = seconds;
        // Spreads the particles over the whole duration: 6 in 0.3 seconds is a rate of 20 per
        // second, and 16 in 0.6 about 26.7. The length must therefore be above zero.
        system.emissionRate = static_cast<float>(particles) / seconds;
        system.maxParticles = particles;
        root.AddComponent<PooledEffect>();
    });
}

void RegisterFeedbackTemplates(engine::Resources& resources) {
    RegisterBurst(resources, kBlockHitParticle, 0.3f, 6);
    RegisterBurst(resources, kBlockBreakParticle, 0.6f, 16);
    RegisterBurst(resources, kJellyHitParticle, 0.3f, 6);
    RegisterBurst(resources, kJellyBreakParticle, 0.6f, 20);
}

}  // namespace delve::scenes
