#pragma once
// The pop-in of a collectable reward when it is enabled: its visual grows to 1.6 while it hops
// sideways twice, then shrinks back to its own size.

#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class Transform;
}

namespace delve {

class CollectibleAnimation : public engine::Behaviour {
public:
    static constexpr float kPopScale = 1.6f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kJumpSeconds = 0.35f;
    static constexpr float kJumpPower = 100.0f;
    static constexpr int kJumps = 2;
    static constexpr float kShrinkSeconds = 0.15f;
    static constexpr float kMaxSideways = 25.0f;

    CollectibleAnimation() = default;
    // A copy pops in on its own.
    CollectibleAnimation(const CollectibleAnimation& other)
        : engine::Behaviour(other), target(other.target) {}

    // The visual that pops in; the object itself when none is set.
    engine::Ref<engine::GameObject> target;

protected:
    void OnEnable() override;
    // The pop-in stops with the reward: a tap takes the reward away in the middle of it.
    void OnDestroy() override;

private:
    // The pop-in under way (its hop runs inside it).
    engine::Tween m_popIn;
};

}  // namespace delve
