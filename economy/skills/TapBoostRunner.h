#pragma once
// The tap boost seen from the world: while the TapBoost skill runs, a tap may drop a stick of
// dynamite beside the tapped block (the tap drops roll the chance), and every stick blasts the
// blocks around it with the main hero's damage times the tap boost's dynamite factor.

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/math/Vector3.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class SkillRunner;

class TapBoostRunner : public Singleton<TapBoostRunner> {
public:
    // Where a dropped stick lies from the tapped block.
    static constexpr float kDropOffsetX = 0.5f;
    static constexpr float kDropOffsetY = 1.0f;
    static constexpr float kDropOffsetZ = -0.5f;

    TapBoostRunner();

    SkillRunner* Skill = nullptr;
    rx::ReadOnlyReactiveProperty<bool> Active;
    // The damage of one stick, following the main hero's damage.
    rx::ReadOnlyReactiveProperty<BigDouble> DynamiteCurrentDamage;

    // Takes a stick from the pool of the registry's dynamite template and places it beside the
    // block at position; nullptr when the scene has no dynamite or no pools.
    engine::GameObject* InstantiateDynamite(const engine::Vector3& position);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
