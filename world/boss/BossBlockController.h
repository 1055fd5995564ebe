#pragma once
// The boss of a boss level: one large block that is tapped like any other, takes damage from
// taps, companions and explosions and hands it to the boss fight, plays its hit, critical,
// failure and break feedback, and leaves the field when the fight ends (at once when won, after
// its failure animation when lost). It registers itself with the chunk hub while enabled, which
// is what makes a boss level active.

#include <cstdint>
#include <string>

#include "core/numbers/BigDouble.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/rx/SerialDisposable.h"
#include "world/blocks/IBlock.h"
#include "world/input/Swipeable.h"

namespace delve::engine {
class Animator;
}

namespace delve {

class BossBlockController : public Swipeable, public IBlock {
public:
    // Pooled bosses are made from their templates, never copied.
    static constexpr bool kCloneable = false;
    // How long a lost boss shows its failure before it leaves.
    static constexpr double kFailedSeconds = 3.0;
    static constexpr float kBlastWeight = 10.0f;

    BossBlockController() = default;
    BossBlockController(engine::Prefab damageParticles, engine::Prefab destroyParticles,
                        std::string destroyClip)
        : m_templateDamageParticles(std::move(damageParticles)),
          m_templateDestroyParticles(std::move(destroyParticles)),
          DestroyAudioClip(std::move(destroyClip)) {}

    void Init();
    void OnSwipe() override;
    void CauseDamage(const BigDouble& damage) override;
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] std::int32_t ApproximateSize() const override { return 4; }
    [[nodiscard]] float TimeSinceLastSwipe() const override;
    void PlayCriticalAnimation();
    void DestroyBlock();
    void DestroyFailed();
    [[nodiscard]] bool IsInited() const { return m_isInited; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Set in the template; not read by the rules.
    std::int32_t BlockSize = 4;

private:
    // A pooled effect at the block's placement under the block container.
    void SpawnEffect(const engine::Prefab& effect) const;

    engine::Prefab m_templateDamageParticles;
    engine::Prefab m_templateDestroyParticles;

public:
    std::string DestroyAudioClip;

private:
    engine::Animator* m_animator = nullptr;
    bool m_isInited = false;
    float m_timeLastSwipe = 0.0f;
    bool m_contextsInstalled = false;
    rx::SerialDisposable m_resultWatch;
    rx::SerialDisposable m_failedTimer;
};

}  // namespace delve
