#pragma once
// A stick of dynamite dropped by a tap while the tap boost runs: it collects the blocks inside
// its blast volume (the boss block too, should one enter), waits for its fuse, then damages each
// of them once with the dynamite damage, sends a blast wave through the chunk, hides itself (back
// to its pool) and shows its explosion. Every activation lights a new fuse. The tap boost drops
// the sticks (TapBoostRunner::InstantiateDynamite).

#include <cstdint>
#include <vector>

#include "core/numbers/BigDouble.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/TriggerListener.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class BlockController;
class BossBlockController;

class DynamiteRunner : public engine::Behaviour, public engine::TriggerListener {
public:
    // Pooled sticks are made from their template, never copied.
    static constexpr bool kCloneable = false;
    static constexpr const char* kBlockTag = "Block";
    static constexpr float kBlastWeight = 5.0f;

    DynamiteRunner() = default;
    explicit DynamiteRunner(std::int32_t delaySeconds) : m_delay(delaySeconds) {}

    // The damage of one blast: the tap boost's dynamite damage (zero without its runner).
    [[nodiscard]] static BigDouble DynamiteCurrentDamage();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Awake() override;
    void OnEnable() override;

    [[nodiscard]] std::size_t BlocksInArea() const { return m_blocksInArea.size(); }
    [[nodiscard]] engine::GameObject* Explosion() const { return m_explosion.Get(); }

private:
    engine::Routine Fuse();
    void Explode();

    engine::Ref<engine::GameObject> m_explosion;
    std::int32_t m_delay = 2;
    std::vector<engine::Ref<BlockController>> m_blocksInArea;
    engine::Ref<BossBlockController> m_boss;
};

}  // namespace delve
