#pragma once
// Turns gear levelling into chests: every GearMilestoneCount gear levels gained in total put one
// bronze chest into the collect box, also several at once when one grant crosses several
// milestones. The screens show the progress toward the next milestone and empty the box.

#include <cstdint>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/math/Vector3.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class GearMilestoneRunner : public Singleton<GearMilestoneRunner> {
public:
    GearMilestoneRunner();

    // Levels gained toward the next milestone, as a count, a fraction and "n/count".
    rx::ReadOnlyReactiveProperty<int> Gears;
    rx::ReadOnlyReactiveProperty<float> Progress;
    rx::ReadOnlyReactiveProperty<std::string> ProgressText;
    // The chests waiting in the collect box, and whether there are any.
    rx::ReadOnlyReactiveProperty<std::int32_t> GearChests;
    rx::ReadOnlyReactiveProperty<bool> GearChestsToCollect;
    // True from a milestone until the screen's animation has ended.
    rx::ReactiveProperty<bool> AnimationTriggered{false};

    // Starts counting milestones from the level sum at this moment.
    void PostInit();
    // Grants the chests of the collect box and empties it, and flies one chest from `start` (the
    // collector pressed) to the chest counter for each; returns how many chests it held.
    std::int32_t CollectGearChests(const engine::Vector3& start);
    void AnimationEnded() { AnimationTriggered.Value(false); }

    [[nodiscard]] static int MilestoneCount();

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
