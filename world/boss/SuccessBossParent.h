#pragma once
// Shows the freed companion inside the boss reward screen, each time it is enabled: the figure
// of the current boss's captive, drawn just before transparent geometry. Nothing when the boss
// held no companion.

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class SuccessBossParent : public engine::Behaviour {
public:
    static constexpr const char* kCreaturePathPrefix = "CreaturesInsideJelly/Creature";
    static constexpr int kRenderQueue = 2999;

    void OnEnable() override;

    [[nodiscard]] engine::GameObject* Companion() const { return m_companion.Get(); }

private:
    engine::Routine SetRenderQueueNextFrame();

    engine::Ref<engine::GameObject> m_companion;
};

}  // namespace delve
