#pragma once
// The golden hammer: a timed boost of the main hero's tap damage, earned with a rewarded ad of
// the placement HammerTime. Its elapsed time is saved and grows with the game clock only, so the
// boost runs on across restarts for its remaining seconds. Its full duration is the base seconds
// plus the bought hammer booster (cut to whole seconds) plus the bonus of the activation.
//
// A root context of the screen binding.

#include <cstdint>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class HammerTimeRunner : public Singleton<HammerTimeRunner> {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Two days in ticks: the elapsed time stops growing there.
    static constexpr std::int64_t kIdleTicks = 1'728'000'000'000;

    HammerTimeRunner();

    rx::ReadOnlyReactiveProperty<int> BaseDuration;  // seconds, without the activation bonus
    rx::ReadOnlyReactiveProperty<int> FullDuration;  // seconds, with it
    rx::ReadOnlyReactiveProperty<std::int64_t> SecondsLeft;  // negative once expired
    rx::ReadOnlyReactiveProperty<bool> Active;
    rx::ReadOnlyReactiveProperty<std::string> DurationLeft;
    rx::ReadOnlyReactiveProperty<std::string> DurationString;
    rx::ReadOnlyReactiveProperty<bool> HammerTimeEnded;
    rx::ReactiveProperty<bool> HammerTimeActive{false};  // seen active in this scene
    rx::ReactiveProperty<int> AdTime{0};
    rx::ReactiveProperty<bool> AdAvailable{false};
    rx::ReactiveProperty<std::string> AdTimeLeft;

    // Starts the boost with its full duration and this many extra seconds.
    void ActivateHammerTime(int bonus);
    void HammerTimeAdFinished();
    void HammerTimeAdSkipped();
    // The ad side: its wait, availability and outcomes.
    void PostInit();

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
