#pragma once
// The jelly cube around a captured companion: a tappable pseudo-block without hit points. Each
// tap counts like a block tap; a fixed number of taps breaks it and frees the companion, and the
// end of the boss battle frees it too (keeping the taps made for the next capture). Damage from
// companions, explosions and overflow does not touch it.

#include <cstdint>
#include <string>

#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "world/blocks/IBlock.h"
#include "world/input/Swipeable.h"

namespace delve::engine {
class Animator;
}

namespace delve {

class JellyTrapController : public Swipeable, public IBlock {
public:
    static constexpr bool kCloneable = false;

    JellyTrapController() = default;
    JellyTrapController(int heroIndex, std::string destroyClip, std::string hitClip,
                        std::string hitParticle, std::string breakParticle)
        : m_heroIndex(heroIndex),
          DestroyAudioClip(std::move(destroyClip)),
          HitAudioClip(std::move(hitClip)),
          m_hitParticleTemplate(std::move(hitParticle)),
          m_breakParticleTemplate(std::move(breakParticle)) {}

    void OnSwipe() override;
    void CauseDamage(const BigDouble&) override {}
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] std::int32_t ApproximateSize() const override { return m_approximateSize; }
    [[nodiscard]] float TimeSinceLastSwipe() const override;

    std::int32_t swipesToUnfreeze = 15;
    std::int32_t swipesMade = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HitFeedback();
    void Break();
    void UnFreeze();
    // A pooled particle of the template at pos, under the block container; at most one a frame.
    void Particle(const std::string& path, const engine::Vector3& pos);

    std::int32_t m_heroIndex = 0;

public:
    std::string DestroyAudioClip;
    std::string HitAudioClip;

private:
    engine::Animator* m_animator = nullptr;
    std::string m_hitParticleTemplate;
    std::string m_breakParticleTemplate;
    std::int32_t m_approximateSize = 1;
    inline static std::int32_t sm_lastParticleFrame = -1;
    float m_timeLastSwipe = 0.0f;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
