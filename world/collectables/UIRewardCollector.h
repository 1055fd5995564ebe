#pragma once
// The tap handler of a collectable reward object: a random reward is paid once from the object's
// place and the object goes; a chest reward flies a normal chest from its place and the object
// stays.

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class UIRewardCollector final : public engine::Behaviour {
public:
    // CollectableRewardRunner.CollectRandomReward from this transform, then the object is
    // destroyed (inactive at once, so a second tap of the same frame pays nothing).
    void OnCollectRandomReward();
    // CollectableRewardRunner.CollectChestReward from this transform.
    void OnCollectChestReward();
};

}  // namespace delve
