/*
 * Pins a process-wide seeded generator to exact numbers, from raw 32-bit draws up to the float and
 * integer ranges built on them. A test that checks exact values reseeds first, because the tests
 * share the static state and a draw advances it. Two tests use that state as a probe: drawing a
 * known first value afterwards proves that a call consumed nothing.
 */
#include "core/numbers/PredictableRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>

namespace delve {
namespace {

TEST(PredictableRandomTests, FollowsTheMultiplyWithCarrySequence) {
    PredictableRandom::SetSeed(0, 0);
    EXPECT_EQ(PredictableRandom::GetNextUint(), 2422818384u);
    EXPECT_EQ(PredictableRandom::GetNextUint(), 1583405312u);
    EXPECT_EQ(PredictableRandom::GetNextUint(), 3876119375u);

    const std::array<std::uint32_t, 5> expected{474847056u, 1714105125u, 3063333663u, 2941026185u,
                                                1049921127u};
    // Seeding twice with the same pair must replay the same five values, so SetSeed has to replace
    // the whole state, not mix into what earlier draws left.
    for (int run = 0; run < 2; ++run) {
        PredictableRandom::SetSeed(999, 2000);
        for (std::uint32_t e : expected) EXPECT_EQ(PredictableRandom::GetNextUint(), e);
    }
}

TEST(PredictableRandomTests, ProcessStartsFromStates13And131) {
    // A fresh process, so that no other test has advanced the shared state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the binary again for this test alone, and the child reports
    // through its exit code: 0 when both draws match, 1 otherwise.
    EXPECT_EXIT(
        {
            const bool ok = PredictableRandom::GetNextUint() == 1433991920u &&
                            PredictableRandom::GetNextUint() == 349178659u;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PredictableRandomTests, Float01IsTheDrawPlusOneOverTwoToThe32) {
    PredictableRandom::SetSeed(999, 2000);
    // 474847056 + 1 is not a float; the draw is rounded to single precision first.
    const float u = static_cast<float>(474847056.0);
    // Floats near this draw are 32 apart, so it becomes 474847040 and adding 1 changes nothing.
    // The expected value repeats that rounding, which is why an exact comparison holds.
    EXPECT_EQ(PredictableRandom::GetNextFloat01(), (u + 1.0f) * (1.0f / 4294967296.0f));
}

// This seed's first draw is 2^32 - 1, which single precision rounds up to 2^32.
constexpr std::uint32_t kTopZ = 19295;
constexpr std::uint32_t kTopW = 1133465274;

TEST(PredictableRandomTests, Float01ReachesExactlyOneAndRangeIntStillExcludesItsBound) {
    PredictableRandom::SetSeed(kTopZ, kTopW);
    EXPECT_EQ(PredictableRandom::GetNextUint(), 4294967295u);
    PredictableRandom::SetSeed(kTopZ, kTopW);
    EXPECT_EQ(PredictableRandom::GetNextFloat01(), 1.0f);
    PredictableRandom::SetSeed(kTopZ, kTopW);
    // The unit value is exactly 1.0 here, so 0 + 3 * 1.0 would land on the excluded 3; the largest
    // permitted value, 2, is expected instead. The float range below includes its upper end: -2 +
    // 8 * 1.0 = 6.
    EXPECT_EQ(PredictableRandom::GetNextRangeInt(0, 3), 2);
    PredictableRandom::SetSeed(kTopZ, kTopW);
    EXPECT_EQ(PredictableRandom::GetNextRangeFloat(-2.0f, 6.0f), 6.0f);
}

TEST(PredictableRandomTests, EmptyIntRangeGivesMinAndDrawsNothing) {
    PredictableRandom::SetSeed(0, 0);
    EXPECT_EQ(PredictableRandom::GetNextRangeInt(5, 5), 5);
    EXPECT_EQ(PredictableRandom::GetNextRangeInt(8, 2), 8);
    EXPECT_EQ(PredictableRandom::GetNextUint(), 2422818384u);
}

TEST(PredictableRandomTests, RangesStayInsideTheirBounds) {
    struct Case {
        int min;
        int maxExclusive;
    };
    // The wide case spans 2^32 - 1, more than an int can hold, and 16777217 is 2^24 + 1, which
    // single precision cannot represent.
    const Case cases[] = {{0, 3},
                          {-7, -2},
                          {-5, 5},
                          {INT_MIN, INT_MAX},
                          {INT_MAX - 1, INT_MAX},
                          {16777217, 16777219}};
    PredictableRandom::SetSeed(42, 4242);
    for (const Case& c : cases) {
        for (int i = 0; i < 2000; ++i) {
            const int v = PredictableRandom::GetNextRangeInt(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min) << c.min << ".." << c.maxExclusive;
            ASSERT_LT(v, c.maxExclusive) << c.min << ".." << c.maxExclusive;
        }
    }
    for (int i = 0; i < 2000; ++i) {
        const float f = PredictableRandom::GetNextRangeFloat(-1.5f, 2.5f);
        // Strict below because the unit value is at least 1/2^32, inclusive above because it can
        // be 1.0.
        ASSERT_GT(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
}

TEST(PredictableRandomTests, SmallIntRangeTruncatesTowardZero) {
    // -5 + 10 * f lies in (-5, 5]; truncation toward zero folds (-1, 1) onto 0.
    PredictableRandom::SetSeed(7, 11);
    int zeros = 0;
    int fours = 0;
    for (int i = 0; i < 10000; ++i) {
        const int v = PredictableRandom::GetNextRangeInt(-5, 5);
        zeros += v == 0;
        fours += v == 4;
    }
    // Truncation gives 0 a width of 2 out of 10, about 2000 hits; rounding down would give about
    // 1000 and fail here.
    EXPECT_GT(zeros, 1700);  // about one in five
    EXPECT_LT(fours, 1300);  // about one in ten
}

}  // namespace
}  // namespace delve
