#pragma once
// The single way an analytics event leaves the game. TrackEvent appends the global parameters
// behind the event's own, drops the event while the settings switch "AnalyticsEnabled" is off,
// and hands the app-analytics service (sdk::Analytics) at most its first 25 entries, global ones
// last, so those are what a long event loses (with an error that lists every key). An event whose
// own parameter repeats a name (its own or a global one) is stopped with an error; the next event
// goes out as usual.
//
// The service's start-up switches the analytics service's collection on and sets its user id to
// the player record's id. FortunePodsResult is where the gamble mini-game reports each run as the
// player leaves it; the analytics layer (GameAnalytics) turns it into an event.
//
// A process service, created on first use.

#include <string>

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/rx/Subject.h"
#include "platform/sdk/analytics/Analytics.h"
#include "services/analytics/FortunePodResult.h"

namespace delve {

class IGameAnalyticsParameters;

class AnalyticsService : public PersistentSingleton<AnalyticsService> {
public:
    using Parameters = sdk::Analytics::Parameters;

    // Once per process: collection on, user id = the player record's id.
    void InitializeAnalytics();

    // Sends one event without own parameters, or with these.
    void TrackEvent(const std::string& name);
    void TrackEvent(const std::string& name, Parameters parameters);

    // Where the global parameters come from: GlobalAnalyticsParameters unless replaced (tests).
    // nullptr restores it. Not owned.
    void SetGlobalParameters(const IGameAnalyticsParameters* globals) { m_globals = globals; }

    rx::Subject<FortunePodResult> FortunePodsResult;

private:
    friend class PersistentSingleton<AnalyticsService>;
    AnalyticsService() = default;

    const IGameAnalyticsParameters* m_globals = nullptr;
};

}  // namespace delve
