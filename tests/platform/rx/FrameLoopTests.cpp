#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/FrameLoop.h"

namespace delve::rx {
namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void Step(double time) { loop.Advance(time, time, ++frame); }
    auto Note(std::string name) {
        return [this, name] { log += name + " "; };
    }

    FrameLoop loop;
    std::int64_t frame = 0;
    std::string log;
};

TEST_F(FrameLoopTest, KeepsTheTimesOfTheLatestAdvance) {
    EXPECT_EQ(loop.Time(), 0.0);
    loop.Advance(1.5, 3.0, 42);
    EXPECT_EQ(loop.Time(), 1.5);
    EXPECT_EQ(loop.UnscaledTime(), 3.0);
    EXPECT_EQ(loop.FrameCount(), 42);
}

TEST_F(FrameLoopTest, RunsWhatIsDueInDueTimeThenSchedulingOrder) {
    loop.ScheduleAt(2.0, Note("two"));
    loop.ScheduleAt(1.0, Note("one-a"));
    loop.ScheduleAt(3.0, Note("three"));
    loop.ScheduleAt(1.0, Note("one-b"));
    Step(0.5);
    EXPECT_EQ(log, "");
    Step(2.0);
    EXPECT_EQ(log, "one-a one-b two ");
    Step(3.0);
    EXPECT_EQ(log, "one-a one-b two three ");
    EXPECT_EQ(loop.PendingCount(), 0u);
}

TEST_F(FrameLoopTest, RunsPostsThenFramesThenGameTimeThenRealTime) {
    loop.ScheduleAtUnscaled(1.0, Note("real"));
    loop.ScheduleAt(1.0, Note("game"));
    loop.NextFrame(Note("frame"));
    loop.Post(Note("post"));
    Step(1.0);
    EXPECT_EQ(log, "post frame game real ");
}

TEST_F(FrameLoopTest, GameTimeAndRealTimeAreSeparateClocks) {
    loop.ScheduleAt(1.0, Note("game"));
    loop.ScheduleAtUnscaled(1.0, Note("real"));
    loop.Advance(0.5, 1.0, 1);  // game time runs at half speed
    EXPECT_EQ(log, "real ");
    loop.Advance(1.0, 2.0, 2);
    EXPECT_EQ(log, "real game ");
}

// What a callback schedules while Advance runs: a timed callback that is already due runs in the
// same Advance; frame callbacks, posts and callbacks due later wait.
TEST_F(FrameLoopTest, CallbacksScheduledDuringAnAdvanceWaitUnlessAlreadyDue) {
    loop.ScheduleAt(1.0, [this] {
        log += "first ";
        loop.ScheduleAt(0.5, Note("due-now"));
        loop.ScheduleAt(1.0, Note("due-now-too"));
        loop.ScheduleAt(1.5, Note("later"));
        loop.NextFrame(Note("next-frame"));
        loop.Post(Note("posted"));
    });
    loop.ScheduleAt(1.0, Note("second"));
    Step(1.0);
    EXPECT_EQ(log, "first due-now second due-now-too ");
    log.clear();
    Step(1.2);
    EXPECT_EQ(log, "posted next-frame ");
    log.clear();
    Step(1.5);
    EXPECT_EQ(log, "later ");
}

TEST_F(FrameLoopTest, AfterFramesCountsAdvances) {
    loop.AfterFrames(3, Note("third"));
    loop.AfterFrames(0, Note("next"));  // less than 1 counts as 1
    Step(0.0);
    EXPECT_EQ(log, "next ");
    Step(0.0);
    Step(0.0);
    EXPECT_EQ(log, "next third ");
}

TEST_F(FrameLoopTest, DisposingAHandleCancelsEvenFromInsideAnotherCallback) {
    Disposable victim = loop.ScheduleAt(1.0, Note("victim"));
    loop.ScheduleAt(0.5, [&] { victim.Dispose(); });
    Disposable self;
    self = loop.ScheduleAt(1.0, [&] {
        log += "self ";
        self.Dispose();
    });
    Step(1.0);
    EXPECT_EQ(log, "self ");
    Disposable frameCb = loop.NextFrame(Note("frame"));
    frameCb.Dispose();
    Step(2.0);
    EXPECT_EQ(log, "self ");
    EXPECT_EQ(loop.PendingCount(), 0u);
}

// Once its callback has started, a handle has nothing left to cancel: it reads as disposed (so
// the bags that hold it can let it go), and disposing it then touches no other entry.
TEST_F(FrameLoopTest, AHandleReadsAsDisposedOnceItsCallbackRuns) {
    struct Case {
        const char* what;
        Disposable (*schedule)(FrameLoop& loop, std::function<void()> fn);
    };
    const Case cases[] = {
        {"frames", [](FrameLoop& l, std::function<void()> fn) { return l.AfterFrames(1, fn); }},
        {"game time",
         [](FrameLoop& l, std::function<void()> fn) { return l.ScheduleAt(l.Time() + 0.5, fn); }},
        {"real time",
         [](FrameLoop& l, std::function<void()> fn) {
             return l.ScheduleAtUnscaled(l.UnscaledTime() + 0.5, fn);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        Disposable handle;
        bool disposedInside = false;
        handle = c.schedule(loop, [&] { disposedInside = handle.IsDisposed(); });
        Disposable later = c.schedule(loop, Note("later"));
        loop.AfterFrames(2, Note("frame2"));
        EXPECT_FALSE(handle.IsDisposed());
        Step(loop.Time() + 0.5);
        EXPECT_TRUE(disposedInside);
        EXPECT_TRUE(handle.IsDisposed());
        EXPECT_TRUE(later.IsDisposed());
        handle.Dispose();  // nothing is left to cancel
        Step(loop.Time() + 0.5);
        EXPECT_EQ(log, "later frame2 ");
        EXPECT_EQ(loop.PendingCount(), 0u);
    }
    // A handle cancelled before its time still reads as disposed and its callback never runs.
    log.clear();
    Disposable cancelled = loop.AfterFrames(1, Note("cancelled"));
    cancelled.Dispose();
    EXPECT_TRUE(cancelled.IsDisposed());
    Step(loop.Time() + 0.5);
    EXPECT_EQ(log, "");
}

// Handles of callbacks that ran leave a bag when it next tidies up, instead of piling up in it.
TEST_F(FrameLoopTest, ABagLetsGoOfHandlesWhoseCallbacksRan) {
    CompositeDisposable bag;
    int runs = 0;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 50; ++i) bag.Add(loop.AfterFrames(1, [&] { ++runs; }));
        Step(loop.Time() + 0.1);
    }
    EXPECT_EQ(runs, 500);
    EXPECT_EQ(bag.Count(), 0u);
    std::weak_ptr<int> watched;
    {
        auto held = std::make_shared<int>(0);
        watched = held;
        bag.Add(loop.AfterFrames(1, [held] {}));
    }
    Step(loop.Time() + 0.1);
    EXPECT_TRUE(watched.expired());  // the callback is released once it has run
}

TEST_F(FrameLoopTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
    io::LogCapture capture;
    loop.ScheduleAt(1.0, [] { throw std::runtime_error("callback failed"); });
    loop.ScheduleAt(1.0, Note("after"));
    Step(1.0);
    EXPECT_EQ(log, "after ");
    EXPECT_TRUE(capture.Contains("callback failed"));
}

TEST_F(FrameLoopTest, AnAdvanceFromInsideAnAdvanceIsIgnored) {
    io::LogCapture capture;
    loop.ScheduleAt(1.0, [this] { loop.Advance(5.0, 5.0, 99); });
    loop.ScheduleAt(5.0, Note("five"));
    Step(1.0);
    EXPECT_EQ(log, "");
    EXPECT_EQ(loop.Time(), 1.0);
    EXPECT_EQ(capture.Messages(io::LogLevel::Warning).size(), 1u);
}

TEST_F(FrameLoopTest, ATimeThatIsNotANumberNeverComes) {
    loop.ScheduleAt(std::nan(""), Note("nan"));
    loop.ScheduleAt(1.0, Note("one"));
    Step(std::numeric_limits<double>::max());
    EXPECT_EQ(log, "one ");
}

TEST_F(FrameLoopTest, PostsFromOtherThreadsArriveInOrderAtTheNextAdvance) {
    std::vector<int> got;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) loop.Post([&got, i] { got.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(got.empty());
    Step(0.0);
    ASSERT_EQ(got.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(got[static_cast<std::size_t>(i)], i);
}

TEST_F(FrameLoopTest, ResetForgetsEverythingAndOldHandlesStayHarmless) {
    Disposable old = loop.ScheduleAt(1.0, Note("old"));
    loop.Post(Note("post"));
    Step(0.5);
    loop.ScheduleAt(1.0, Note("old-too"));
    loop.Reset();
    EXPECT_EQ(loop.Time(), 0.0);
    EXPECT_EQ(loop.PendingCount(), 0u);
    loop.ScheduleAt(1.0, Note("new"));
    old.Dispose();  // must not cancel the new entry
    Step(1.0);
    EXPECT_EQ(log, "post new ");
}

TEST(FrameLoopLifetimeTests, AHandleMayOutliveItsLoop) {
    Disposable handle;
    {
        FrameLoop local;
        handle = local.ScheduleAt(1.0, [] {});
    }
    // Disposing after the loop is gone must not touch the loop (the sanitizer build catches it).
    handle.Dispose();
    EXPECT_TRUE(handle.IsDisposed());
}

}  // namespace
}  // namespace delve::rx
