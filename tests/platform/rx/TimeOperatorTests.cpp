/*
 * Checks the operators that depend on time, frames or the main thread by stepping
 * FrameLoop::Main() by hand. The fixture resets that shared loop around each test, so game time
 * starts over and no scheduled work leaks from one test into the next. Tests subscribe first, push
 * values or advance the loop, and compare what has arrived after each step. Many also check
 * PendingCount, which must fall to 0 once a stream has finished or been disposed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/rx/Subject.h"
#include "tests/platform/rx/RxTestSupport.h"

namespace delve::rx {
namespace {

using testing::Failure;
using testing::MainLoopTest;
using testing::Recorder;

class TimeOperatorTest : public MainLoopTest {};

// A value published at game time 0 through Delay(delay) arrives at the first Advance whose time
// reaches the delay.
struct DelayCase {
    const char* name;
    double delay;
    std::vector<double> steps;
    std::size_t arrivesAtStep;  // 1-based
};

class DelayTiming : public MainLoopTest, public ::testing::WithParamInterface<DelayCase> {};

// In OneSecond the value is still held at 0.999, arrives when time equals 1.0 exactly, and does
// not arrive again at 2.0. Zero and negative delays still wait for the first Advance.
TEST_P(DelayTiming, FiresAtTheRightAdvance) {
    const auto& c = GetParam();
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.Delay(c.delay));
    source.OnNext(1);
    EXPECT_TRUE(rec.values.empty());  // never synchronous
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        Step(c.steps[i]);
        // The index is zero-based and arrivesAtStep counts from 1, hence i + 1. From the arrival
        // on the size must stay at 1.
        EXPECT_EQ(rec.values.size(), i + 1 >= c.arrivesAtStep ? 1u : 0u) << "after step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DelayTiming,
                         ::testing::Values(DelayCase{"OneSecond", 1.0, {0.5, 0.999, 1.0, 2.0}, 3},
                                           DelayCase{"Zero", 0.0, {0.0, 0.0}, 1},
                                           DelayCase{"Negative", -3.0, {0.0, 0.0}, 1},
                                           DelayCase{"LongFrame", 0.25, {5.0}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The 1 sent at time 0 is due at 1.0, and the 2 sent at 0.5 is due at 1.5. Completion came right
// after the 2 and is held just as long, so it cannot overtake it. An error is not held: it passes
// inside OnError and discards the waiting 1.
TEST_F(TimeOperatorTest, DelayKeepsOrderDelaysCompletionAndPassesErrorsAtOnce) {
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.Delay(1.0));
    source.OnNext(1);
    Step(0.5);
    source.OnNext(2);
    source.OnCompleted();
    Step(1.0);
    EXPECT_EQ(rec.values, std::vector<int>{1});
    EXPECT_EQ(rec.completed, 0);
    Step(1.5);
    EXPECT_EQ(rec.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(rec.completed, 1);

    Subject<int> failing;
    Recorder<int> failed;
    failed.Attach(failing.Delay(1.0));
    failing.OnNext(1);
    failing.OnError(Failure("now"));
    EXPECT_EQ(failed.errors, 1);
    Step(5.0);
    EXPECT_TRUE(failed.values.empty());  // what was held back is dropped
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
}

TEST_F(TimeOperatorTest, DelayRunsOnGameTimeNotRealTime) {
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.Delay(1.0));
    source.OnNext(1);
    // Advance takes game time first and real time second. Ten real seconds pass here but only half
    // a game second, so the delay of 1.0 has not run out.
    FrameLoop::Main().Advance(0.5, 10.0, 1);
    EXPECT_TRUE(rec.values.empty());
    FrameLoop::Main().Advance(1.0, 11.0, 2);
    EXPECT_EQ(rec.values.size(), 1u);
}

TEST_F(TimeOperatorTest, DisposingADelayCancelsWhatItHeldBack) {
    Subject<int> source;
    Recorder<int> rec;
    Disposable sub = rec.Attach(source.Delay(1.0));
    source.OnNext(1);
    source.OnNext(2);
    // Each held value has its own entry in the loop; disposing must remove both and also detach
    // from the source.
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 2u);
    sub.Dispose();
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
    EXPECT_EQ(source.ObserverCount(), 0u);
    Step(2.0);
    EXPECT_TRUE(rec.values.empty());
}

// Subscribed at 10.0 with a delay of 1.0, the timer is due at 11.0. It publishes the single value
// 0 and completes in the same Advance.
TEST_F(TimeOperatorTest, TimerFiresOnceAtItsDueTimeThenCompletes) {
    Step(10.0);  // due times count from the subscription
    Recorder<std::int64_t> rec;
    rec.Attach(Timer(1.0));
    Step(10.9);
    EXPECT_TRUE(rec.values.empty());
    Step(11.0);
    EXPECT_EQ(rec.values, std::vector<std::int64_t>{0});
    EXPECT_EQ(rec.completed, 1);
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
}

// Advances at the given times and records the values an Interval/periodic Timer published at
// each.
struct PeriodicCase {
    const char* name;
    double due;
    double period;
    std::vector<double> steps;
    std::vector<std::vector<std::int64_t>> perStep;
};

class PeriodicTimers : public MainLoopTest, public ::testing::WithParamInterface<PeriodicCase> {};

// In AfterAStall the jump from 0.5 to 10.2 passes the due times 1.0 to 10.0, yet only the value 1
// is published. The next is due at 10.5 and not at 10.7, so 10.4 stays empty. A period of 0 fires
// at every Advance, even when the time has not moved.
TEST_P(PeriodicTimers, FireAtMostOncePerAdvanceAndKeepTheirPhase) {
    const auto& c = GetParam();
    std::vector<std::int64_t> current;
    // The returned Disposable is discarded and the timer goes on running, so dropping the handle
    // does not unsubscribe.
    Timer(c.due, c.period).Subscribe([&](std::int64_t v) { current.push_back(v); });
    ASSERT_EQ(c.steps.size(), c.perStep.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        current.clear();
        Step(c.steps[i]);
        EXPECT_EQ(current, c.perStep[i]) << "at time " << c.steps[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PeriodicTimers,
    ::testing::Values(
        PeriodicCase{"Regular", 1.0, 0.5, {0.9, 1.0, 1.4, 1.5, 2.0}, {{}, {0}, {}, {1}, {2}}},
        // A stall gives one value, not a burst, and the next one stays on the 0.5 grid.
        PeriodicCase{"AfterAStall", 0.5, 0.5, {0.5, 10.2, 10.4, 10.5}, {{0}, {1}, {}, {2}}},
        PeriodicCase{"EveryFrame", 0.0, 0.0, {0.0, 0.0, 0.1}, {{0}, {1}, {2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing is published at 0.5; the values 0 and 1 come at 1.0 and 2.0. Disposal has to take the
// next tick out of the loop as well, or it would remain pending.
TEST_F(TimeOperatorTest, IntervalStartsOnePeriodAfterSubscriptionAndStopsWhenDisposed) {
    Recorder<std::int64_t> rec;
    Disposable sub = rec.Attach(Interval(1.0));
    Step(0.5);
    Step(1.0);
    Step(2.0);
    EXPECT_EQ(rec.values, (std::vector<std::int64_t>{0, 1}));
    sub.Dispose();
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
    Step(3.0);
    EXPECT_EQ(rec.values.size(), 2u);
}

TEST_F(TimeOperatorTest, ASubscriberMayStopAnIntervalFromInside) {
    // Declared before the subscription so that the handler can refer to it. Set fills it before
    // the first tick, because an interval publishes nothing until its first period is over.
    SerialDisposable sub;
    std::vector<std::int64_t> seen;
    sub.Set(Interval(1.0).Subscribe([&](std::int64_t v) {
        seen.push_back(v);
        // Disposing from within the tick must also keep the interval from scheduling the next one,
        // as the final PendingCount shows.
        if (v == 1) sub.Dispose();
    }));
    for (double t : {1.0, 2.0, 3.0, 4.0}) Step(t);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
}

// Time stays at 0.0 throughout, so frames alone release the value, at the second Advance. A count
// of 0 passes values on inside OnNext, whereas Delay(0.0) waits for an Advance.
TEST_F(TimeOperatorTest, DelayFrameHoldsValuesForFrames) {
    Subject<int> source;
    Recorder<int> rec;
    Recorder<int> immediate;
    rec.Attach(source.DelayFrame(2));
    immediate.Attach(source.DelayFrame(0));
    source.OnNext(1);
    EXPECT_EQ(immediate.values, std::vector<int>{1});
    Step(0.0);
    EXPECT_TRUE(rec.values.empty());
    Step(0.0);
    EXPECT_EQ(rec.values, std::vector<int>{1});
}

TEST_F(TimeOperatorTest, NextFramePublishesOnceAtTheNextAdvance) {
    Recorder<Unit> rec;
    rec.Attach(NextFrame());
    EXPECT_TRUE(rec.values.empty());
    Step(0.0);
    Step(0.0);
    EXPECT_EQ(rec.values.size(), 1u);
    EXPECT_EQ(rec.completed, 1);
}

// The 2 at time 0.5 replaces the waiting 1 and moves the due time from 1.0 to 1.5, so 1.4 is still
// too early and the 1 is never published.
TEST_F(TimeOperatorTest, ThrottlePassesTheLatestValueAfterAQuietPeriod) {
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.Throttle(1.0));
    source.OnNext(1);
    Step(0.5);
    source.OnNext(2);  // restarts the quiet period
    Step(1.4);
    EXPECT_TRUE(rec.values.empty());
    Step(1.5);
    EXPECT_EQ(rec.values, std::vector<int>{2});
    source.OnNext(3);
    source.OnCompleted();  // the value still held goes out first
    EXPECT_EQ(rec.values, (std::vector<int>{2, 3}));
    EXPECT_EQ(rec.completed, 1);
    EXPECT_EQ(FrameLoop::Main().PendingCount(), 0u);
}

// The 1 passes at time 0 and closes the gate until 1.0, which drops the 2 sent at 0.5. At exactly
// 1.0 the gate is open again: the 3 passes and shuts it for the 4.
TEST_F(TimeOperatorTest, ThrottleFirstPassesAValueThenNoneForAWhile) {
    Subject<int> source;
    Recorder<int> rec;
    rec.Attach(source.ThrottleFirst(1.0));
    source.OnNext(1);
    Step(0.5);
    source.OnNext(2);
    Step(1.0);
    source.OnNext(3);
    source.OnNext(4);
    EXPECT_EQ(rec.values, (std::vector<int>{1, 3}));
}

// The source publishes from a worker thread, but the handlers run inside Step on the test's
// thread, so the vectors need no lock. One Advance delivers all 50 values in order, followed by
// the completion.
TEST_F(TimeOperatorTest, ObserveOnMainThreadDeliversAtTheNextAdvanceOnTheMainThread) {
    Subject<int> source;
    std::vector<int> values;
    std::vector<std::thread::id> threads;
    int completed = 0;
    source.ObserveOnMainThread().Subscribe(
        [&](int v) {
            values.push_back(v);
            threads.push_back(std::this_thread::get_id());
        },
        [](std::exception_ptr) {}, [&] { ++completed; });
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) source.OnNext(i);
        source.OnCompleted();
    });
    // Joining first means that everything is queued before the check, so the empty list shows that
    // nothing was delivered on the worker.
    worker.join();
    EXPECT_TRUE(values.empty());
    Step(0.0);
    ASSERT_EQ(values.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(completed, 1);
}

TEST_F(TimeOperatorTest, ObserveOnMainThreadDropsWhatArrivesAfterDisposal) {
    Subject<int> source;
    Recorder<int> rec;
    Disposable sub = rec.Attach(source.ObserveOnMainThread());
    source.OnNext(1);
    // The 1 is already queued at this point, so disposal has to hold back waiting deliveries too,
    // beyond merely stopping new ones.
    sub.Dispose();
    Step(0.0);
    EXPECT_TRUE(rec.values.empty());
}

}  // namespace
}  // namespace delve::rx
