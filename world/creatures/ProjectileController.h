#pragma once
// The shot of a ranged companion: flies at 10 units per second towards the front of its target
// (following the target even after it broke), hits it on arrival for the companion's damage,
// shows its death part for a second and goes back to its pool.

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "world/damage/BlockHandle.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class IBlock;

class ProjectileController : public engine::Behaviour {
public:
    static constexpr float kSpeed = 10.0f;

    ProjectileController() = default;
    ProjectileController(engine::GameObject* spawnPart, engine::GameObject* movingPart,
                         engine::GameObject* deathPart)
        : m_spawnPart(spawnPart), m_movingPart(movingPart), m_deathPart(deathPart) {}

    // Launches from where the projectile stands now.
    void Init(int heroIndex, IBlock* block, float targetOffset);
    [[nodiscard]] bool InFlight() const { return m_flying; }

protected:
    void Update() override;

private:
    engine::Routine Arrive();
    static void Show(const engine::Ref<engine::GameObject>& part, bool shown);

    int m_heroIndex = 0;
    BlockHandle m_block;
    float m_offset = 0.0f;
    bool m_flying = false;
    engine::Vector3 m_lastTarget;
    engine::Ref<engine::GameObject> m_spawnPart;
    engine::Ref<engine::GameObject> m_movingPart;
    engine::Ref<engine::GameObject> m_deathPart;
};

}  // namespace delve
