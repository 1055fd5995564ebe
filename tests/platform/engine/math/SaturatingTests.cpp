// Saturating sums and clamped conversions: the ends of the range, the values next to them, NaN.
#include "platform/engine/math/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace delve::engine {
namespace {

// Checks arithmetic that stops at the ends of an integer type instead of wrapping, mostly through
// tables of hand-written results. Sums and differences come first in 64 and 32 bits, with the
// optional-returning subtraction compared against the saturating one, followed by narrowing
// between integer types and conversion from floating point. Rows cluster around the ends of the
// range, where an exact result and a clamped one can look the same.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

struct SumCase {
    std::int64_t a;
    std::int64_t b;
    std::int64_t sum;
    std::int64_t difference;
};

TEST(Saturating, SumsAndDifferencesStopAtTheEndsOfTheRange) {
    // The last two rows differ by one step: 0 - kMin is 2^63, one too many, and is clamped to
    // kMax, while -1 - kMin is exactly kMax. SaturatingSub returns the same value for both.
    const std::vector<SumCase> cases = {
        {2, 3, 5, -1},
        {kMax, 0, kMax, kMax},
        {kMax, 1, kMax, kMax - 1},
        {kMax - 1, 1, kMax, kMax - 2},
        {kMin, -1, kMin, kMin + 1},
        {kMin, 1, kMin + 1, kMin},
        {kMin, kMax, -1, kMin},
        {kMax, kMin, -1, kMax},
        {0, kMin, kMin, kMax},
        {-1, kMin, kMin, kMax},
    };
    for (const SumCase& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
        const auto checked = CheckedSub(c.a, c.b);
        // Rearranged so that the check cannot overflow itself. For b = kMin, kMax + b is -1, so a
        // = 0 counts as out of range and a = -1 does not. CheckedSub must be empty in exactly the
        // first case.
        const bool wraps = (c.b < 0 && c.a > kMax + c.b) || (c.b > 0 && c.a < kMin + c.b);
        EXPECT_EQ(checked.has_value(), !wraps) << c.a << " - " << c.b;
        if (checked) {
            EXPECT_EQ(*checked, c.difference);
        }
    }
}

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();

TEST(Saturating, ThirtyTwoBitSumsStopAtTheirOwnEnds) {
    struct Case {
        std::int32_t a, b, sum, difference;
    };
    // Results such as 2^31 would fit in 64 bits, so these rows show that clamping follows the
    // operand type and not a wider one.
    const Case cases[] = {
        {2, 3, 5, -1},
        {kMax32, 1, kMax32, kMax32 - 1},
        {kMin32, -1, kMin32, kMin32 + 1},
        {kMin32, 1, kMin32 + 1, kMin32},
        {kMax32, -1, kMax32 - 1, kMax32},
        {0, kMin32, kMin32, kMax32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " " << c.b;
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " " << c.b;
    }
    // Wrapping would give -2 here; the sum must stay at the top.
    EXPECT_EQ(SaturatingAdd<std::int64_t>(std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatingSub<std::int64_t>(std::numeric_limits<std::int64_t>::min(), 1),
              std::numeric_limits<std::int64_t>::min());
}

TEST(Saturating, NarrowingClampsToTheTargetRange) {
    EXPECT_EQ(SaturatingCast<std::int32_t>(std::int64_t{5}), 5);
    // The low 32 bits of 2^40 are all zero, so a plain narrowing cast would give 0, not the
    // maximum.
    EXPECT_EQ(SaturatingCast<std::int32_t>(std::int64_t{1} << 40), 2'147'483'647);
    EXPECT_EQ(SaturatingCast<std::int32_t>(-(std::int64_t{1} << 40)), -2'147'483'647 - 1);
    // Plain conversion would wrap -3 to 253.
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-3), 0);
    // One above kMax, and held in an unsigned type, so the range check must not reinterpret it as
    // a negative number.
    EXPECT_EQ(SaturatingCast<std::int64_t>(std::uint64_t{1} << 63), kMax);
}

TEST(Saturating, FloatsConvertTowardZeroOrRoundedWithinTheRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float value;
        std::int64_t truncated;
        std::int64_t rounded;
        std::int32_t truncated32;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. NaN becomes 0. As a float,
    // kMax itself rounds up to 2^63, so a limit check that lets the float equal to the limit
    // through would overflow. Just below 2^31 floats are 128 apart, hence 2147483520.
    const std::vector<Case> cases = {
        {2.5f, 2, 2, 2},
        {3.5f, 3, 4, 3},
        {-2.7f, -2, -3, -2},
        {nan, 0, 0, 0},
        {inf, kMax, kMax, 2'147'483'647},
        {-inf, kMin, kMin, -2'147'483'647 - 1},
        {9.2233720368547758e18f, kMax, kMax, 2'147'483'647},  // 2^63
        {-9.2233720368547758e18f, kMin, kMin, -2'147'483'647 - 1},
        {2147483648.0f, 2147483648, 2147483648, 2'147'483'647},  // 2^31
        {-2147483648.0f, -2147483648, -2147483648, -2'147'483'647 - 1},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // the float below 2^31
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateSaturated<std::int64_t>(c.value), c.truncated) << c.value;
        EXPECT_EQ(RoundSaturated<std::int64_t>(c.value), c.rounded) << c.value;
        EXPECT_EQ(TruncateSaturated<std::int32_t>(c.value), c.truncated32) << c.value;
    }
    // Doubles reach 2^31 - 1 exactly, which floats cannot.
    EXPECT_EQ(TruncateSaturated<std::int32_t>(2147483647.9), 2'147'483'647);
    // This one is in range after truncation, which drops the fraction and gives zero; -1.0 below
    // gets to zero by clamping.
    EXPECT_EQ(TruncateSaturated<std::uint32_t>(-0.5), 0u);
    EXPECT_EQ(TruncateSaturated<std::uint32_t>(-1.0), 0u);
    EXPECT_EQ(TruncateSaturated<std::uint32_t>(5e9), 4'294'967'295u);
}

}  // namespace
}  // namespace delve::engine
