// The game clock: three tick streams measured on the injected clock, each value the time since the
// stream's previous wait began, clamped to the stream's largest value; they run only while their
// host lives.
#include "core/clock/TickerService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/rx/Disposable.h"

namespace delve {
namespace {

constexpr std::int64_t kSecond = TickerService::kTicksPerSecond;
// The division drops a fraction: at 10,000,000 ticks a second a frame is 166,666.67 ticks and this
// is 166,666, so the tests compare measured frames within one tick.
constexpr std::int64_t kFrame = kSecond / 60;  // 1/60 s, to a tick

class Host : public engine::Behaviour {};

// Everything the three streams publish, with the frame of each value.
class TickerTest : public ::testing::Test {
protected:
    TickerTest()
        : clock(*engine.headlessClock()),
          host(engine::GameObject::Create("Host").AddComponent<Host>()) {
        // The time source is shared static state, so it is put back to the default both here and
        // in the destructor, and no test runs on another's source.
        TickerService::SetTimeSource({});
        // The subscriptions are made before any test calls StartTickers, so the very first value
        // of each stream is recorded too.
        subscriptions.push_back(
            TickerService::MasterTicks().Subscribe([this](std::int64_t v) { ticks.push_back(v); }));
        subscriptions.push_back(TickerService::MasterTicksSlow().Subscribe(
            [this](std::int64_t v) { slow.push_back(v); }));
        subscriptions.push_back(TickerService::MasterTicksFast().Subscribe(
            [this](std::int64_t v) { fast.push_back(v); }));
    }
    ~TickerTest() override {
        // The callbacks hold this fixture and write into its vectors. The vectors are declared
        // after the subscriptions and so are destroyed first, which is why the subscriptions have
        // to end here, before any member goes.
        for (auto& s : subscriptions) s.Dispose();
        TickerService::SetTimeSource({});
    }

    void Clear() {
        ticks.clear();
        slow.clear();
        fast.clear();
    }

    // The engine must stay the first member: the clock reference is taken from it and the host is
    // created while it exists, and members are initialised in the order they are declared.
    engine::Engine engine;
    engine::ManualClock& clock;
    Host& host;
    std::vector<rx::Disposable> subscriptions;
    std::vector<std::int64_t> ticks, slow, fast;
};

TEST_F(TickerTest, NothingIsPublishedBeforeTheClockStarts) {
    engine.StepFrames(120);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(slow.empty());
    EXPECT_TRUE(fast.empty());
}

TEST_F(TickerTest, EachStreamPublishesAtItsOwnPaceTheTimeItWaited) {
    TickerService::StartTickers(host);
    // At 1/60 s a frame, two seconds hold 120 waits of one frame, 20 of a tenth of a second and 2
    // of a whole second.
    engine.StepFrames(120);  // two seconds
    ASSERT_EQ(fast.size(), 120u);
    for (std::int64_t v : fast) EXPECT_NEAR(v, kFrame, 1);
    ASSERT_EQ(ticks.size(), 20u);
    for (std::int64_t v : ticks) EXPECT_NEAR(v, kSecond / 10, 1);
    ASSERT_EQ(slow.size(), 2u);
    for (std::int64_t v : slow) EXPECT_NEAR(v, kSecond, 1);
}

TEST_F(TickerTest, AReturnFromTheBackgroundIsClampedToEachStreamsLargestValue) {
    TickerService::StartTickers(host);
    // These few frames get the waits going, so that the jump of the clock falls inside a wait of
    // each stream.
    engine.StepFrames(3);
    Clear();
    clock.Advance(600.0);  // ten minutes away, no frames meanwhile
    // A whole second of frames is needed before the slow stream publishes its first value after
    // the jump.
    engine.StepFrames(60);
    ASSERT_FALSE(ticks.empty());
    ASSERT_FALSE(slow.empty());
    ASSERT_FALSE(fast.empty());
    EXPECT_EQ(ticks.front(), 1 * kSecond);
    EXPECT_EQ(slow.front(), 2 * kSecond);
    EXPECT_EQ(fast.front(), 1 * kSecond);
    // Then back to normal.
    EXPECT_NEAR(fast[1], kFrame, 1);
    EXPECT_NEAR(ticks[1], kSecond / 10, 1);
}

TEST_F(TickerTest, AClockThatJumpsBackGivesZeroAndOneThatJumpsForwardGivesTheLargestValue) {
    TickerService::StartTickers(host);
    engine.StepFrames(60);
    Clear();
    // The hour back makes the measured difference negative, which is published as 0. The next
    // value counts from the new time, so fast[1] is an ordinary frame again and not an hour of
    // zeros.
    clock.SetUtcNowTicks(clock.UtcNowTicks() - 3600 * kSecond);
    engine.StepFrames(60);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(fast.front(), 0);
    EXPECT_EQ(ticks.front(), 0);
    EXPECT_EQ(slow.front(), 0);
    EXPECT_NEAR(fast[1], kFrame, 1);

    Clear();
    clock.SetUtcNowTicks(clock.UtcNowTicks() + 3600 * kSecond);
    engine.StepFrames(60);
    EXPECT_EQ(fast.front(), 1 * kSecond);
    EXPECT_EQ(ticks.front(), 1 * kSecond);
    EXPECT_EQ(slow.front(), 2 * kSecond);
}

// Each stream must take its start time after its subscribers return. If it took it before, the
// 0.05 s spent here would be added to the next value, giving 0.15 s where 0.1 s is expected.
TEST_F(TickerTest, TimeSpentInSubscribersIsNotCounted) {
    // A subscriber that takes 50 ms of real time per value.
    rx::Disposable slowSubscriber =
        TickerService::MasterTicks().Subscribe([this] { clock.Advance(0.05); });
    TickerService::StartTickers(host);
    const std::int64_t start = clock.UtcNowTicks();
    engine.StepFrames(60);
    const double wallSeconds = static_cast<double>(clock.UtcNowTicks() - start) / kSecond;
    ASSERT_EQ(ticks.size(), 10u);
    for (std::int64_t v : ticks) EXPECT_NEAR(v, kSecond / 10, 1);
    // Sixty frames give 10 values in 1 s of frames plus 10 times 0.05 s in the subscriber, so 10 /
    // 1.5 is about 6.7 values a second of clock time.
    EXPECT_LT(static_cast<double>(ticks.size()) / wallSeconds, 10.0);
    // This subscription is not in the fixture's list, so the destructor would not end it.
    slowSubscriber.Dispose();
}

TEST_F(TickerTest, TheTicksAreReadThroughTheTimeSource) {
    std::int64_t now = 5'000 * kSecond;
    TickerService::SetTimeSource([&] { return now; });
    TickerService::StartTickers(host);
    // The source moves after StartTickers has taken its starting time. A quarter of a second
    // differs from the engine's own 1/60 s step and lies below the one-second limit, so the value
    // can only come from this source, unclamped.
    now += kSecond / 4;
    engine.Step();
    ASSERT_EQ(fast.size(), 1u);
    EXPECT_EQ(fast.front(), kSecond / 4);
}

TEST_F(TickerTest, TheClockStopsWithItsHost) {
    TickerService::StartTickers(host);
    engine.StepFrames(30);
    // Without this check the silence at the end would also pass if the streams had never run.
    ASSERT_FALSE(fast.empty());
    engine::Object::Destroy(host.gameObject());
    // The step lets the destruction take effect, and Clear then drops whatever was still published
    // up to that point.
    engine.Step();
    Clear();
    engine.StepFrames(120);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(slow.empty());
    EXPECT_TRUE(fast.empty());
}

// Elapsed depends on its arguments alone, so this test needs neither the fixture nor an engine.
TEST(TickerServiceElapsed, LimitsToZeroAndTheWholeSecondsOfTheLargestValue) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The distance between these two does not fit in 64 bits, so a plain subtraction would
    // overflow; the expected results are the limit one way and 0 the other.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t last, now;
        float largest;
        std::int64_t expected;
    };
    const std::vector<Case> cases = {
        {0, 5'000'000, 1.0f, 5'000'000},
        {0, 10'000'000, 1.0f, 10'000'000},
        {0, 10'000'001, 1.0f, 10'000'000},
        {0, 30'000'000, 2.0f, 20'000'000},
        {0, 30'000'000, 2.9f, 20'000'000},  // the largest value is truncated to whole seconds
        {0, 5'000'000, 0.5f, 0},            // which leaves nothing below one second
        {10, 3, 1.0f, 0},                   // a clock that went back
        {kMin, kMax, 1.0f, 10'000'000},     // no overflow either way
        {kMax, kMin, 1.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TickerService::Elapsed(c.last, c.now, c.largest), c.expected)
            << c.last << " -> " << c.now << " within " << c.largest;
    }
}

}  // namespace
}  // namespace delve
