/*
 * Combines three inputs into the flags and text of the gamble entrance: the clock's sync state,
 * the level of the saved gamble and a wait sampled on slow ticks. The constructor wires
 * everything; afterwards Sample feeds the wait into m_samples, and the read-only properties are
 * derived from there. A run in progress overrides both the wait and a missing clock sync.
 */
#include "economy/gamble/GamblingAvailableRunner.h"

#include <algorithm>
#include <cmath>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/helpers/TextUtils.h"
#include "core/settings/GameSettings.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve {

// The wait itself is a double, which screens do not bind; they show its text.
DELVE_PROPERTY_CLASS(GamblingAvailableRunner, GamblingAvailable, GamblingTimerAvailable,
                     GamblingTimeLeft, SyncedOrNotFinished);

namespace {

// The clock counts in steps of 100 ns.
constexpr double kTicksPerSecond = 10'000'000.0;

}  // namespace

GamblingAvailableRunner::GamblingAvailableRunner() {
    PlayerData& data = PlayerData::Instance();
    m_subscriptions.Add(
        TimedFeatureClock::IsSynced().Subscribe([this](bool synced) { m_synced.Value(synced); }));
    // A replaced record (a new run, a loaded save) is followed as well as its level.
    m_subscriptions.Add(data.Gambling
                            .Select([](const std::shared_ptr<GamblingState>& state) {
                                // No record counts as level -1, which means no run in progress.
                                // Switch drops the old record's level as soon as another record
                                // takes its place.
                                return state ? state->CurrentGamblingLevel.AsObservable()
                                             : rx::Observable<int>::Return(-1);
                            })
                            .Switch()
                            .Subscribe([this](int level) { m_runInProgress.Value(level >= 0); }));

    GamblingTime = m_samples.DistinctUntilChanged().ToReadOnlyReactiveProperty();
    m_subscriptions.Add(GamblingTime.AsDisposable());
    GamblingAvailable = rx::CombineLatest(GamblingTime, m_runInProgress, [](double wait, bool run) {
                            return wait <= 0.0 || run;
                        }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(GamblingAvailable.AsDisposable());
    GamblingTimerAvailable = m_synced.AsReadOnly();
    GamblingTimeLeft =
        GamblingTime
            .Select([](double wait) {
                // Fractions are cut off: a wait of 0.4 s is shown as 0 seconds although
                // GamblingAvailable stays false until the wait itself reaches 0.
                return TextUtils::FormatSecondsShort(engine::TruncateSaturated<std::int64_t>(wait));
            })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(GamblingTimeLeft.AsDisposable());
    SyncedOrNotFinished = rx::CombineLatest(m_synced, m_runInProgress, [](bool synced, bool run) {
                              return synced || run;
                          }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(SyncedOrNotFinished.AsDisposable());

    m_subscriptions.Add(
        TickerService::MasterTicksSlow().Subscribe([this](std::int64_t) { Sample(); }));
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

// With a cooldown of 3600 s and an entry 900 s ago the wait is 2700 s; after 4000 s it is 0, not
// -400. The ticks are subtracted as integers before the change to float, because a float cannot
// hold a full time stamp to the second.
float GamblingAvailableRunner::SecondsToWait(std::int64_t stamp, std::int64_t now) {
    const auto since = static_cast<float>(static_cast<double>(engine::SaturatingSub(now, stamp)) /
                                          kTicksPerSecond);
    const float wait = static_cast<float>(GameSettings::Instance().GamblingCooldown) - since;
    return std::max(wait, 0.0f);
}

void GamblingAvailableRunner::Sample() {
    const float wait = SecondsToWait(PlayerData::Instance().GamblingTimeStamp.Value(),
                                     TimedFeatureClock::NowTicks());
    m_samples.OnNext(static_cast<double>(wait));
}

}  // namespace delve
