#pragma once
// Turns gear levelling into chests: every GearMilestoneCount gear levels gained in total put one
// bronze chest into the collect box, also several at once when one grant crosses several
// milestones. The screens show the progress toward the next milestone and empty the box.

#include <cstdint>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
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
    // Grants the chests of the collect box and empties it; returns how many chests it held
    // (the screen plays one fly-in each).
    std::int32_t CollectGearChests();
    void AnimationEnded() { AnimationTriggered.Value(false); }

    [[nodiscard]] static int MilestoneCount();

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
