#pragma once
// Tells the main screen whether the fortune pod may be entered and how long the player must still
// wait: a new run is allowed once per cooldown (the setting GamblingCooldown, in seconds) counted
// from the last entry into the gamble scene, and a run still in progress may always be resumed.
// The wait is sampled on every slow tick of the game clock; before the first sample it has no
// value and the flags that depend on it are not published. Nothing is saved here.

#include <cstdint>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace delve {

class GamblingAvailableRunner : public Singleton<GamblingAvailableRunner> {
public:
    GamblingAvailableRunner();

    // Seconds still to wait for a new run, never below 0.
    rx::ReadOnlyReactiveProperty<double> GamblingTime;
    rx::ReadOnlyReactiveProperty<bool> GamblingAvailable;
    rx::ReadOnlyReactiveProperty<bool> GamblingTimerAvailable;
    rx::ReadOnlyReactiveProperty<std::string> GamblingTimeLeft;
    rx::ReadOnlyReactiveProperty<bool> SyncedOrNotFinished;

    // Takes the wait from the clock now (what every slow tick does).
    void Sample();

    // The wait after an entry at `stamp` when the clock reads `now`, in single precision.
    [[nodiscard]] static float SecondsToWait(std::int64_t stamp, std::int64_t now);

private:
    SceneSubscriptions m_subscriptions;
    // Empty until the first sample; then every change of the wait.
    rx::Subject<double> m_samples;
    rx::ReactiveProperty<bool> m_synced{false};
    // Whether the saved gamble is a run in progress, following every replacement of the record.
    rx::ReactiveProperty<bool> m_runInProgress{false};
};

}  // namespace delve
