/*
 * Decides when a play session ends and the next begins, and keeps the totals in the player record.
 * Start-up and resumes feed one stream, delayed by a frame, whose values trigger the check. When a
 * new session is due, the old one is added to the totals before its start time is overwritten. The
 * object itself holds just its subscriptions; the times and counters live in PlayerData.
 */
#include "state/time/SessionService.h"

#include <algorithm>
#include <limits>

#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"
#include "state/time/ServerTimeService.h"

namespace delve {
namespace {

using engine::SaturatingAdd;
using engine::SaturatingSub;

}  // namespace

SessionService& SessionService::Instance() {
    static SessionService instance;
    return instance;
}

void SessionService::StartUp() {
    if (m_inited) return;
    m_inited = true;
    // The callback captures this, so the listener has to be removed before the object goes away.
    m_pauseListener = app::Application::Instance().AddPauseListener([this](bool paused) {
        if (!paused) m_resumes.OnNext(true);
    });
    m_check = appComesForeground().Subscribe([this](bool) { CheckForNewSession(); });
}

rx::Observable<bool> SessionService::newSession() const {
    // The property gives a new subscriber its current value first; Skip(1) drops it, leaving later
    // changes.
    return PlayerData::Instance().SessionNumber.Skip(1).Select([](std::int32_t) { return true; });
}

rx::Observable<bool> SessionService::newUser() const {
    // A new player's number goes from -1 to 0 in BeginSession, which gives true here; the
    // following sessions, 1 and up, give false.
    return PlayerData::Instance().SessionNumber.Skip(1).Select(
        [](std::int32_t number) { return number == 0; });
}

rx::Observable<bool> SessionService::appComesForeground() const {
    // The single value stands for the app's start, which sends no resume. The delay follows the
    // merge, so it applies to start and resumes alike.
    return rx::Observable<bool>::Return(true).Merge(m_resumes).DelayFrame(1);
}

void SessionService::CheckForNewSession() {
    const PlayerData& data = PlayerData::Instance();
    const double awaySeconds =
        static_cast<double>(SaturatingSub(ServerTimeService::NowTicks(), data.LastSaved)) /
        static_cast<double>(ServerTimeService::kTicksPerSecond);
    // 6,000,000,000 ticks are exactly 600 seconds and begin a session; 599 seconds do not. A clock
    // moved back gives a negative absence, which continues the session. The number -1 begins the
    // first session whatever the absence.
    if (awaySeconds >= SecsBetweenSessions || data.SessionNumber.Value() == -1) BeginSession();
}

void SessionService::BeginSession() {
    PlayerData& data = PlayerData::Instance();
    const std::int64_t now = ServerTimeService::NowTicks();
    const std::int64_t daysSinceInstall = SaturatingSub(now, data.InstallTime) / kTicksPerDay;
    // The session that ended lasted until the last save; the absence is not play time.
    const std::int64_t lastLength = SaturatingSub(data.LastSaved, data.LastSessionStart.Value());
    // With a start at 500 and a last save at 300 the length is -200 and counts as 0, so the totals
    // cannot shrink.
    const std::int64_t counted = std::max<std::int64_t>(0, lastLength);
    // Whole minutes only: a session of 90 seconds adds 1 here, while the tick sum below keeps all
    // 90 seconds.
    data.MinutesInGame = SaturatingAdd(data.MinutesInGame, counted / kTicksPerMinute);
    data.SumOfPreviousSessionTimes.Value(
        SaturatingAdd(data.SumOfPreviousSessionTimes.Value(), counted));
    // Overwritten only after the old start has been used for the length above.
    data.LastSessionStart.Value(now);
    const auto days = engine::SaturatingCast<std::int32_t>(daysSinceInstall);
    // Raised but never lowered, so a clock set back does not reduce it.
    if (data.DaysRetained.Value() < days) data.DaysRetained.Value(days);
    const std::int32_t number = data.SessionNumber.Value();
    // Changed last, so subscribers of newSession find the totals and the new start already in the
    // record. At the largest 32-bit value the number stays put and no change is published.
    if (number < std::numeric_limits<std::int32_t>::max()) data.SessionNumber.Value(number + 1);
}

std::int64_t SessionService::TicksInCurrentSession() const {
    return SaturatingSub(ServerTimeService::NowTicks(),
                         PlayerData::Instance().LastSessionStart.Value());
}

std::int64_t SessionService::TicksPlayedInLifetime() const {
    return SaturatingAdd(PlayerData::Instance().SumOfPreviousSessionTimes.Value(),
                         TicksInCurrentSession());
}

std::int64_t SessionService::TicksSinceLastSave() const {
    const std::int64_t lastSaved = PlayerData::Instance().LastSaved;
    // Without this, a record never saved would report the whole span since year 1.
    if (lastSaved <= 0) return 0;
    return SaturatingSub(ServerTimeService::NowTicks(), lastSaved);
}

void SessionService::ResetForTests() {
    m_check.Dispose();
    m_check = {};
    if (m_pauseListener != 0) {
        app::Application::Instance().RemoveListener(m_pauseListener);
        m_pauseListener = 0;
    }
    m_resumes = rx::Subject<bool>();
    m_inited = false;
}

}  // namespace delve
