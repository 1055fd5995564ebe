#pragma once
// Shows what the current boss holds captive, each time it is enabled: trapped coins, or a trapped
// companion when the boss holds one.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class CurrentBossParent : public engine::Behaviour {
public:
    static constexpr const char* kTrappedCoinsPath = "Trapped/TrappedCoins";
    static constexpr const char* kTrappedCompanionPath = "Trapped/TrappedCompanion";

    void OnEnable() override;

    [[nodiscard]] engine::GameObject* Captive() const { return m_captive.Get(); }

private:
    engine::Ref<engine::GameObject> m_captive;
};

}  // namespace delve
