/*
 * Passes taps on a reward object to the runner, with the object's transform as the starting point.
 */
#include "world/collectables/UIRewardCollector.h"

#include "platform/engine/scene/GameObject.h"
#include "world/collectables/CollectableRewardRunner.h"

namespace delve {

void UIRewardCollector::OnCollectRandomReward() {
    if (!gameObject().activeInHierarchy()) return;
    if (CollectableRewardRunner* runner = CollectableRewardRunner::Instance())
        runner->CollectRandomReward(transform());
    // Paying comes first because it reads this object's position; the object goes even without a
    // runner.
    gameObject().SetActive(false);
    engine::Object::Destroy(gameObject());
}

void UIRewardCollector::OnCollectChestReward() {
    if (CollectableRewardRunner* runner = CollectableRewardRunner::Instance())
        runner->CollectChestReward(transform());
}

}  // namespace delve
