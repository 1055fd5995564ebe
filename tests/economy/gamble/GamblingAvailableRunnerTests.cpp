// Whether the fortune pod may be entered: the cooldown since the last entry, the run in progress
// that may always be resumed, and the server clock's synchronisation, on a clock the test moves.
#include "economy/gamble/GamblingAvailableRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/clock/TickerService.h"
#include "state/record/GamblingState.h"
#include "tests/economy/EconomyTestSupport.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve {
namespace {

// Checks when the fortune pod may be entered, with the server clock replaced by a time and a
// synchronised flag that the tests set. Each test writes the last entry and the saved level into
// the record, constructs the runner and sends slow ticks by hand, since the wait is recomputed on
// a tick. The synchronised flag and the saved level act at once, without a tick. Times are counted
// in units of which this constant makes one second.
constexpr std::int64_t kSecond = 10'000'000;

class GamblingAvailableRunnerTest : public testing::EconomyTest {
protected:
    GamblingAvailableRunnerTest() {
        // SetSource hands back the source it replaces, and the destructor puts that one back. The
        // lambdas read members of this fixture, so they must not stay installed after it is gone.
        previous = TimedFeatureClock::SetSource(
            {[this] { return synced.AsObservable(); }, [this] { return now; }});
    }
    ~GamblingAvailableRunnerTest() override { TimedFeatureClock::SetSource(previous); }

    rx::ReactiveProperty<bool> synced{true};
    std::int64_t now = 638'000'000'000'000'000;
    TimedFeatureClock::Source previous;
};

struct WaitCase {
    const char* name;
    std::int64_t secondsSinceEntry;  // -1: never entered
    // -1 stands for no run in progress.
    int level;                       // of the saved gamble
    double wait;
    bool available;
    const char* text;
};

class GamblingWaitTest : public GamblingAvailableRunnerTest,
                         public ::testing::WithParamInterface<WaitCase> {};

TEST_P(GamblingWaitTest, TheWaitFollowsTheLastEntryAndARunInProgressMayResume) {
    const WaitCase c = GetParam();
    // A time stamp of 0 means never entered and gives no wait, whatever the clock says.
    Data().GamblingTimeStamp.Value(c.secondsSinceEntry < 0 ? 0
                                                           : now - c.secondsSinceEntry * kSecond);
    Data().Gambling.Value()->CurrentGamblingLevel.Value(c.level);
    GamblingAvailableRunner& runner = GamblingAvailableRunner::Construct();
    EXPECT_FALSE(runner.GamblingTime.HasValue()) << "no value before the first slow tick";
    EXPECT_FALSE(runner.GamblingAvailable.HasValue());
    TickerService::MasterTicksSlow().OnNext(kSecond);
    ASSERT_TRUE(runner.GamblingTime.HasValue());
    EXPECT_EQ(runner.GamblingTime.Value(), c.wait);
    EXPECT_EQ(runner.GamblingAvailable.Value(), c.available);
    EXPECT_EQ(runner.GamblingTimeLeft.Value(), c.text);
}

// The wait is 43200 seconds (12 hours) less the time since the entry, and not below 0: 43200 -
// 43140 = 60, while 400000 seconds give 0. The unfinished run at level 3 is available although its
// whole wait remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, GamblingWaitTest,
    ::testing::Values(WaitCase{"NeverEntered", -1, -1, 0.0, true, "0s "},
                      WaitCase{"JustEntered", 0, -1, 43200.0, false, "12h 0m "},
                      WaitCase{"OneMinuteLeft", 43140, -1, 60.0, false, "1m 0s "},
                      WaitCase{"WaitOver", 43200, -1, 0.0, true, "0s "},
                      WaitCase{"LongAgo", 400000, -1, 0.0, true, "0s "},
                      WaitCase{"UnfinishedRun", 0, 3, 43200.0, true, "12h 0m "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamblingAvailableRunnerTest, TheWaitCountsDownOnSlowTicksAndAnEntryRestartsIt) {
    Data().GamblingTimeStamp.Value(now - 43195 * kSecond);
    GamblingAvailableRunner& runner = GamblingAvailableRunner::Construct();
    int published = 0;
    // Subscribed before the first tick, when there is no value to replay, so the count starts with
    // the first computed wait of 43200 - 43195 = 5 seconds.
    const rx::Disposable watch =
        runner.GamblingTime.Subscribe([&published](double) { ++published; });
    TickerService::MasterTicksSlow().OnNext(kSecond);
    EXPECT_EQ(runner.GamblingTime.Value(), 5.0);
    TickerService::MasterTicksSlow().OnNext(kSecond);
    EXPECT_EQ(published, 1) << "an unchanged wait is not published again";
    // Moving the clock alone changes nothing; the tick after it brings the wait to 0 and opens the
    // pod.
    now += 5 * kSecond;
    TickerService::MasterTicksSlow().OnNext(kSecond);
    EXPECT_TRUE(runner.GamblingAvailable.Value());
    // Entering again, also to resume a run, restarts the whole wait.
    Data().GamblingTimeStamp.Value(now);
    TickerService::MasterTicksSlow().OnNext(kSecond);
    EXPECT_FALSE(runner.GamblingAvailable.Value());
    EXPECT_EQ(runner.GamblingTimeLeft.Value(), "12h 0m ");
    watch.Dispose();
}

// The pod needs a synchronised clock or a run in progress. The entry is dated now, so the full
// wait stands throughout and only the resumed run can make the pod available.
TEST_F(GamblingAvailableRunnerTest, ARunInProgressCountsWhileTheClockIsNotSynchronised) {
    synced.Value(false);
    Data().GamblingTimeStamp.Value(now);
    GamblingAvailableRunner& runner = GamblingAvailableRunner::Construct();
    TickerService::MasterTicksSlow().OnNext(kSecond);
    EXPECT_FALSE(runner.GamblingTimerAvailable.Value());
    EXPECT_FALSE(runner.SyncedOrNotFinished.Value());
    EXPECT_FALSE(runner.GamblingAvailable.Value());
    // A record that replaces the saved gamble (a loaded save) is followed as well.
    auto resumed = std::make_shared<GamblingState>();
    resumed->CurrentGamblingLevel.Value(2);
    Data().Gambling.Value(resumed);
    EXPECT_TRUE(runner.SyncedOrNotFinished.Value());
    EXPECT_TRUE(runner.GamblingAvailable.Value());
    // Ending the run on the replacement record closes the pod again, so the runner listens to the
    // level inside the new record and not just to the swap.
    resumed->CurrentGamblingLevel.Value(-1);
    EXPECT_FALSE(runner.GamblingAvailable.Value());
    synced.Value(true);
    // This flag follows the clock alone: it turns true while the whole wait is still ahead.
    EXPECT_TRUE(runner.GamblingTimerAvailable.Value());
    EXPECT_TRUE(runner.SyncedOrNotFinished.Value());
}

}  // namespace
}  // namespace delve
