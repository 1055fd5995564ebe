// The replaceable clock: the manual clock tests and simulations run on, and the system clock.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/time/Clock.h"
#include "platform/engine/time/ClockScope.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/engine/time/SystemClock.h"

namespace delve::engine {
namespace {

// Drives the manual clock by hand through FrameStepped, Advance and SetUtcNowTicks, and compares
// both of its readings, the date in ticks and the real time in seconds, after the steps. Scopes
// are then nested to see which clock Clock::Current returns at each depth. The system clock cannot
// be steered, so it is held only to wide date bounds and to never running backwards.
TEST(ManualClockTest, MovesOnlyWhenAdvancedAndSumsFramesExactly) {
    ManualClock clock(1'000'000, true);
    EXPECT_EQ(clock.UtcNowTicks(), 1'000'000);
    EXPECT_EQ(clock.RealtimeSeconds(), 0.0);
    // 600 frames of 1/60 s make 10 s. A frame cut to whole ticks by itself could lose a fraction
    // 600 times, which the exact tick comparison would show.
    for (int i = 0; i < 600; ++i) clock.FrameStepped(1.0 / 60.0);
    EXPECT_EQ(clock.UtcNowTicks(), 1'000'000 + 10 * Clock::kTicksPerSecond);
    EXPECT_NEAR(clock.RealtimeSeconds(), 10.0, 1e-9);

    // Negative and NaN steps leave the clock where it was.
    clock.Advance(-5.0);
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NEAR(clock.RealtimeSeconds(), 10.0, 1e-9);

    clock.SetFollowFrames(false);
    clock.FrameStepped(1.0);
    EXPECT_NEAR(clock.RealtimeSeconds(), 10.0, 1e-9);
}

TEST(ManualClockTest, TheTimeOfDayCanJumpWhileRealTimeOnlyMovesOn) {
    ManualClock clock;
    clock.Advance(2.0);
    clock.SetUtcNowTicks(ManualClock::kDefaultStartTicks - 60 * Clock::kTicksPerSecond);
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::kDefaultStartTicks - 60 * Clock::kTicksPerSecond);
    EXPECT_DOUBLE_EQ(clock.RealtimeSeconds(), 2.0);
    clock.Advance(1.0);
    // One second on from 60 s before the start is 59 s before it: the clock runs on from the date
    // it was set to.
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::kDefaultStartTicks - 59 * Clock::kTicksPerSecond);
    // Huge steps saturate instead of overflowing.
    clock.Advance(1e300);
    EXPECT_EQ(clock.UtcNowTicks(), std::numeric_limits<std::int64_t>::max());
}

TEST(ClockTest, AScopeInstallsAClockAndRestoresThePreviousOne) {
    Clock& before = Clock::Current();
    ManualClock a, b;
    {
        ClockScope outer(a);
        EXPECT_EQ(&Clock::Current(), &a);
        {
            ClockScope inner(b);
            EXPECT_EQ(&Clock::Current(), &b);
        }
        EXPECT_EQ(&Clock::Current(), &a);
    }
    EXPECT_EQ(&Clock::Current(), &before);
}

TEST(SystemClockTest, GivesTodaysDateAndAMonotonicRealTime) {
    SystemClock clock;
    // Between 2024-01-01 and 2200-01-01.
    EXPECT_GT(clock.UtcNowTicks(), ManualClock::kDefaultStartTicks);
    EXPECT_LT(clock.UtcNowTicks(), 693'593'280'000'000'000);
    const double first = clock.RealtimeSeconds();
    EXPECT_GE(clock.RealtimeSeconds(), first);
    EXPECT_GE(first, 0.0);
}

}  // namespace
}  // namespace delve::engine
