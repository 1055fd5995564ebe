#pragma once
// The TNT skill seen from the world: each time the skill turns active a TNT block drops from
// above the camera rig (a cell off to a side at random), burns its fuse and explodes; the
// explosion's damage goes out on TntTriggered, which the chunk hub spreads over the blocks of the
// chunk. The damage is the main hero's damage times the TNT factor.

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace delve::engine {
class GameObject;
}

namespace delve {

class SkillRunner;

class TntRunner : public Singleton<TntRunner> {
public:
    // The fuse of a block whose template sets none.
    static constexpr float kDefaultFuseSeconds = 2.0f;
    // How long an explosion's object stays.
    static constexpr float kExplosionSeconds = 3.0f;
    // The drop's height over the rig.
    static constexpr float kDropHeight = 10.0f;

    TntRunner();

    SkillRunner* Skill = nullptr;
    // The damage of each explosion.
    rx::Subject<BigDouble> TntTriggered;
    rx::ReadOnlyReactiveProperty<BigDouble> TntCurrentDamage;
    // The last TNT block dropped.
    engine::Ref<engine::GameObject> TntBlock;

    // Drops a block whenever the skill turns active (not for a skill already active now).
    void PostInit();
    // Drops one block and lights its fuse.
    void TriggerTnt();

private:
    static engine::Routine Explosion(std::weak_ptr<TntRunner> self, float fuse);

    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
