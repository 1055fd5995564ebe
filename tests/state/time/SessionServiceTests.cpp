/*
 * These tests check when a play session begins or continues, and how play time and retained days
 * are recorded. They write the player record directly, move the engine's manual clock with SetNow,
 * and trigger the service through StartUp or a pause and resume. Both triggers do their work on
 * the next engine step, so the tests look at the record or the announcements before and after
 * Step. The record is shared by the whole process, so a test that depends on its values fills it
 * first.
 */
#include "state/time/SessionService.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/time/ServerTimeService.h"
#include "tests/state/record/PlayerDataTesting.h"

namespace delve {
namespace {

constexpr std::int64_t kSecond = ServerTimeService::kTicksPerSecond;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
// 2024-01-01T12:00:00Z.
constexpr std::int64_t kNoon = engine::ManualClock::kDefaultStartTicks + 12 * kHour;

// Sessions of the process's player record; the server clock is the engine's manual clock, set
// with SetNow.
class SessionServiceTest : public ::testing::Test {
protected:
    // Runs while the engine and environment still exist, so the service lets go of its state
    // before they are destroyed.
    void TearDown() override { service.ResetForTests(); }

    void SetNow(std::int64_t ticks) { engine.headlessClock()->SetUtcNowTicks(ticks); }
    static PlayerData& Data() { return PlayerData::Instance(); }
    // A player in session `number` that began at `start` and last saved at `saved`.
    void Returning(std::int32_t number, std::int64_t start, std::int64_t saved) {
        // Fill comes first because it resets the record, including the session number (-1); the
        // values set below would otherwise be lost.
        NewGame::Fill(Data(), start - 5 * kDay);
        Data().SessionNumber.Value(number);
        Data().LastSessionStart.Value(start);
        Data().LastSaved = saved;
        Data().DaysRetained.Value(5);
    }
    // Both notifications arrive at the same clock time, so the absence seen by the service is
    // counted from LastSaved, not from a gap between pause and resume.
    static void Resume() {
        app::Application::Instance().NotifyPause(true);
        app::Application::Instance().NotifyPause(false);
    }

    // Members are destroyed in reverse order, so the service goes before the engine it was built
    // after.
    engine::Engine engine;
    testing::FixedEnvironment environment;
    SessionService service;
};

TEST_F(SessionServiceTest, ANewPlayerBeginsTheFirstSessionOneFrameAfterStartUp) {
    SetNow(kNoon);
    NewGame::Fill(Data(), kNoon);
    std::vector<bool> users;
    std::vector<bool> sessions;
    auto u = service.newUser().Subscribe([&](bool v) { users.push_back(v); });
    auto s = service.newSession().Subscribe([&](bool v) { sessions.push_back(v); });
    service.StartUp();
    // StartUp alone leaves the number at -1; the session begins in the following step.
    EXPECT_EQ(Data().SessionNumber.Value(), -1);
    engine.Step();
    EXPECT_EQ(Data().SessionNumber.Value(), 0);
    EXPECT_EQ(Data().DaysRetained.Value(), 0);
    EXPECT_EQ(users, std::vector<bool>{true});
    EXPECT_EQ(sessions, std::vector<bool>{true});
    EXPECT_EQ(Data().SumOfPreviousSessionTimes.Value(), 0);
    EXPECT_EQ(Data().MinutesInGame, 0);
    // The callbacks refer to local vectors, while the service outlives this function, so they are
    // detached here.
    u.Dispose();
    s.Dispose();
}

TEST_F(SessionServiceTest, TenMinutesAwayBeginANewSessionAndAShorterAbsenceContinues) {
    struct Case {
        std::int64_t away;
        bool newSession;
    };
    // The limit is inclusive: 600 seconds away begins a session, and one tick less does not.
    const Case cases[] = {
        {599 * kSecond, false}, {600 * kSecond - 1, false}, {600 * kSecond, true}, {3 * kDay, true},
        {-kHour, false},  // the clock moved back
    };
    const std::int64_t start = kNoon - 30 * kMinute;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Returning(7, start, kNoon);
        SetNow(kNoon + c.away);
        std::vector<bool> users;
        auto u = service.newUser().Subscribe([&](bool v) { users.push_back(v); });
        service.StartUp();
        // The comparison with LastSessionStart below is exact, so this step must leave the clock
        // where SetNow put it.
        engine.Step(0.0);
        EXPECT_EQ(Data().SessionNumber.Value(), c.newSession ? 8 : 7);
        if (c.newSession) {
            // The session that ended ran from its start to the last save: 30 minutes.
            EXPECT_EQ(Data().MinutesInGame, 30);
            EXPECT_EQ(Data().SumOfPreviousSessionTimes.Value(), 30 * kMinute);
            EXPECT_EQ(Data().LastSessionStart.Value(), kNoon + c.away);
            EXPECT_EQ(users, std::vector<bool>{false});
        } else {
            // A continued session is not added to the totals yet; its length is counted when the
            // next session begins.
            EXPECT_EQ(Data().MinutesInGame, 0);
            EXPECT_EQ(Data().LastSessionStart.Value(), start);
            EXPECT_TRUE(users.empty());
        }
        u.Dispose();
        // The same service serves all cases, so it must forget this StartUp before the next one.
        service.ResetForTests();
    }
}

TEST_F(SessionServiceTest, AResumeChecksOneFrameLater) {
    Returning(2, kNoon - kHour, kNoon);
    SetNow(kNoon + kMinute);
    service.StartUp();
    engine.Step(0.0);
    EXPECT_EQ(Data().SessionNumber.Value(), 2);

    // Paused at 12:00 (saved then), resumed at 12:09:59: the same session.
    SetNow(kNoon + 599 * kSecond);
    Resume();
    engine.Step(0.0);
    EXPECT_EQ(Data().SessionNumber.Value(), 2);
    // Resumed at 12:10:00: a new one, one frame after the resume.
    SetNow(kNoon + 600 * kSecond);
    Resume();
    EXPECT_EQ(Data().SessionNumber.Value(), 2);
    engine.Step(0.0);
    EXPECT_EQ(Data().SessionNumber.Value(), 3);
    EXPECT_EQ(Data().SumOfPreviousSessionTimes.Value(), kHour);  // not the 10 minutes away
    EXPECT_EQ(Data().LastSessionStart.Value(), kNoon + 600 * kSecond);
}

TEST_F(SessionServiceTest, DaysRetainedCountsWholeDaysSinceInstallAndOnlyGrows) {
    Returning(1, kNoon - kHour, kNoon - kHour);
    // 95 hours since install is 3 whole days; the remaining 23 hours are dropped.
    Data().InstallTime = kNoon - (3 * kDay + 23 * kHour);
    Data().DaysRetained.Value(0);
    SetNow(kNoon);
    service.StartUp();
    engine.Step(0.0);
    EXPECT_EQ(Data().DaysRetained.Value(), 3);

    // One hour later the install is 96 hours old, which gives 4 days, so the larger recorded 10
    // has to stay.
    Data().DaysRetained.Value(10);
    // Puts the last save an hour before the resume, well over ten minutes, so session 2 gives way
    // to session 3.
    Data().LastSaved = kNoon;
    SetNow(kNoon + kHour);
    Resume();
    engine.Step(0.0);
    EXPECT_EQ(Data().SessionNumber.Value(), 3);
    EXPECT_EQ(Data().DaysRetained.Value(), 10);
}

TEST_F(SessionServiceTest, AClockMovedBackNeverShrinksThePlayTime) {
    // A new player whose last save lies before the session start: a session begins anyway
    // (number -1), and the negative length adds nothing.
    NewGame::Fill(Data(), kNoon);
    Data().LastSaved = kNoon - kHour;
    Data().SumOfPreviousSessionTimes.Value(5 * kMinute);
    Data().MinutesInGame = 5;
    SetNow(kNoon - 2 * kHour);
    service.StartUp();
    engine.Step(0.0);
    EXPECT_EQ(Data().SessionNumber.Value(), 0);
    EXPECT_EQ(Data().SumOfPreviousSessionTimes.Value(), 5 * kMinute);
    EXPECT_EQ(Data().MinutesInGame, 5);
    // Unlike the play time, this difference is not cut off at zero: the clock stands an hour
    // before the last save.
    EXPECT_EQ(service.TicksSinceLastSave(), -kHour);
}

TEST_F(SessionServiceTest, ExtremeSavedTimesSaturateInsteadOfOverflowing) {
    NewGame::Fill(Data(), kNoon);
    // The ended session's length, maximum minus minimum, does not fit 64 bits and is held at the
    // maximum; adding it to a sum already one below the maximum must stop there too.
    Data().LastSaved = std::numeric_limits<std::int64_t>::max();
    Data().LastSessionStart.Value(std::numeric_limits<std::int64_t>::min());
    Data().InstallTime = std::numeric_limits<std::int64_t>::min();
    Data().SumOfPreviousSessionTimes.Value(std::numeric_limits<std::int64_t>::max() - 1);
    SetNow(kNoon);
    service.StartUp();
    engine.Step(0.0);
    EXPECT_EQ(Data().SessionNumber.Value(), 0);
    EXPECT_EQ(Data().SumOfPreviousSessionTimes.Value(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Data().DaysRetained.Value(), std::numeric_limits<std::int64_t>::max() / kDay);
    EXPECT_GT(Data().MinutesInGame, 0);
}

TEST_F(SessionServiceTest, PlayTimeQueriesUseTheServerClock) {
    Returning(4, kNoon - 10 * kMinute, kNoon - kMinute);
    Data().SumOfPreviousSessionTimes.Value(2 * kHour);
    SetNow(kNoon);
    // StartUp was not called: these queries work from the record and the clock alone.
    EXPECT_EQ(service.TicksInCurrentSession(), 10 * kMinute);
    EXPECT_EQ(service.TicksPlayedInLifetime(), 2 * kHour + 10 * kMinute);
    EXPECT_EQ(service.TicksSinceLastSave(), kMinute);
    // Zero stands for no save at all, so the answer is 0 and not the whole clock value.
    Data().LastSaved = 0;
    EXPECT_EQ(service.TicksSinceLastSave(), 0);
}

TEST_F(SessionServiceTest, ForegroundIsAnnouncedOneFrameAfterSubscriptionAndEachResume) {
    service.StartUp();
    int seen = 0;
    auto subscription = service.appComesForeground().Subscribe([&](bool v) {
        EXPECT_TRUE(v);
        ++seen;
    });
    EXPECT_EQ(seen, 0);
    engine.Step(0.0);
    EXPECT_EQ(seen, 1);
    Resume();
    EXPECT_EQ(seen, 1);
    engine.Step(0.0);
    EXPECT_EQ(seen, 2);
    // A step with no resume before it announces nothing.
    engine.Step(0.0);
    EXPECT_EQ(seen, 2);
    subscription.Dispose();
}

}  // namespace
}  // namespace delve
