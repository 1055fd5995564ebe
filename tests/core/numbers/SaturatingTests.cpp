// Whole-number arithmetic held at the ends of its type.
#include "core/numbers/Saturating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace delve {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

TEST(SaturatingTest, SumsAndDifferencesStopAtTheEnds) {
    struct Case {
        std::int32_t a, b, sum, difference;
    };
    // In the last row 0 - kMin32 is 2147483648, one above the maximum. Negating b and then adding
    // would overflow, since kMin32 has no positive counterpart in 32 bits.
    const Case cases[] = {
        {2, 3, 5, -1},
        {kMax32, 1, kMax32, kMax32 - 1},
        {kMin32, -1, kMin32, kMin32 + 1},
        {kMin32, 1, kMin32 + 1, kMin32},
        {kMax32, -1, kMax32 - 1, kMax32},
        {0, kMin32, kMin32, kMax32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saturating::Add(c.a, c.b), c.sum) << c.a << " " << c.b;
        EXPECT_EQ(saturating::Sub(c.a, c.b), c.difference) << c.a << " " << c.b;
    }
    // Computing in a wider standard integer, which works for 32 bits, is no way out for 64, so
    // this width is checked separately.
    EXPECT_EQ(saturating::Add<std::int64_t>(kMax64, kMax64), kMax64);
    EXPECT_EQ(saturating::Sub<std::int64_t>(kMin64, 1), kMin64);
}

TEST(SaturatingTest, NarrowingAndTruncationHoldTheEnds) {
    // Keeping just the low 32 bits would turn 5000000000 into 705032704; the nearest end is
    // expected instead.
    EXPECT_EQ(saturating::Narrow<std::int32_t>(5000000000LL), kMax32);
    EXPECT_EQ(saturating::Narrow<std::int32_t>(-5000000000LL), kMin32);
    EXPECT_EQ(saturating::Narrow<std::int32_t>(-7), -7);
    EXPECT_EQ(saturating::TruncateToInt64(4.9), 4);
    EXPECT_EQ(saturating::TruncateToInt64(-4.9), -4);
    // Converting a double outside the 64-bit range is undefined in C++, so the ends must be tested
    // before the cast. NaN compares false with both ends and needs its own answer, 0.
    EXPECT_EQ(saturating::TruncateToInt64(1e300), kMax64);
    EXPECT_EQ(saturating::TruncateToInt64(-1e300), kMin64);
    EXPECT_EQ(saturating::TruncateToInt64(std::nan("")), 0);
}

}  // namespace
}  // namespace delve
