/*
 * Checks a table lookup that interpolates in whole steps, vector helpers for flattening and for
 * the angle between directions, and the meeting point of a ray with a level plane. The lookup
 * tests fill a table with rising keys, through Add or a braced list, and then query it with
 * Evaluate over a small local amount type, BigDouble and double. The vector and ray tests pass
 * plain local structs, so the helpers have to work with types that merely have the right member
 * names. Each test builds its own data, so their order does not matter.
 */
#include "core/numbers/MathUtils.h"

#include "core/numbers/BigDouble.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace delve {
namespace {

// An amount type that, like the big-number type, reaches single precision through ToFloat().
struct Amount {
    double v = 0.0;
    // Being explicit, it keeps plain numbers from turning into amounts unnoticed inside the
    // template.
    explicit Amount(double value) : v(value) {}
    // The lookup has to compile with just these operators and ToFloat(); using another one there,
    // such as ==, breaks this test at compile time.
    friend bool operator<=(Amount a, Amount b) { return a.v <= b.v; }
    friend bool operator>(Amount a, Amount b) { return a.v > b.v; }
    friend Amount operator-(Amount a, Amount b) { return Amount(a.v - b.v); }
    friend Amount operator/(Amount a, Amount b) { return Amount(a.v / b.v); }
    friend Amount operator*(Amount a, Amount b) { return Amount(a.v * b.v); }
    [[nodiscard]] float ToFloat() const { return static_cast<float>(v); }
};

TEST(PiecewiseLinearFunctionTests, RisesInWholeStepsAndHoldsTheLastValue) {
    PiecewiseLinearFunction<Amount> f;
    f.Add(Amount(0), 0);
    f.Add(Amount(100), 10);
    f.Add(Amount(1000), 100);
    struct Case {
        double x;
        int expected;
    };
    // For 550 the segment runs from 100 to 1000: 450 / 900 = 0.5, and 10 + 0.5 * 90 = 55. For 99.9
    // the step is 9.99, cut to 9. Past the last key there is no extrapolation.
    const Case cases[] = {{0, 0},    {55, 5},     {99.9, 9},   {100, 10},   {550, 55},
                          {999, 99}, {1000, 100}, {1500, 100}, {2500, 100}, {1e30, 100}};
    for (const Case& c : cases) EXPECT_EQ(f.Evaluate(Amount(c.x)), c.expected) << c.x;
}

TEST(PiecewiseLinearFunctionTests, WorksOverBigNumbersFromZero) {
    // The owners' tables are keyed by big numbers and start at ZERO, whose exponent is the
    // smallest there is: the differences and quotients must not wrap it.
    PiecewiseLinearFunction<BigDouble> f;
    f.Add(BigDouble::ZERO, 0);
    f.Add(BigDouble(100.0), 10);
    struct Case {
        BigDouble x;
        int expected;
    };
    // 10^400 is beyond a double and infinity has no usable quotient, yet both must give the last
    // value.
    const Case cases[] = {{BigDouble::ZERO, 0},      {BigDouble(55.0), 5},
                          {BigDouble(100.0), 10},    {BigDouble(250.0), 10},
                          {BigDouble(1.0, 400), 10}, {BigDouble::PositiveInfinity, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(f.Evaluate(c.x), c.expected) << ::testing::PrintToString(c.x);
    }
    // One point makes no segment, so there is no second key to interpolate toward.
    const PiecewiseLinearFunction<BigDouble> single{{BigDouble::ZERO, 7}};
    EXPECT_EQ(single.Evaluate(BigDouble::ZERO), 7);
    EXPECT_EQ(single.Evaluate(BigDouble(3.0, 50)), 7);
    EXPECT_THROW((void)f.Evaluate(BigDouble(-1.0)), std::out_of_range);
}

TEST(PiecewiseLinearFunctionTests, TruncatesTowardZeroOnFallingSegments) {
    const PiecewiseLinearFunction<double> f{{0.0, 10}, {10.0, 0}};
    EXPECT_EQ(f.Evaluate(5.0), 5);
    // Rounding down instead of toward zero would give 10 - 8 = 2.
    EXPECT_EQ(f.Evaluate(7.5), 3);  // 10 + trunc(-7.5)
    EXPECT_EQ(f.Evaluate(10.0), 0);
}

TEST(PiecewiseLinearFunctionTests, SinglePointAtZeroGivesItsValueEverywhereAbove) {
    const PiecewiseLinearFunction<double> f{{0.0, 7}};
    EXPECT_EQ(f.Evaluate(0.0), 7);
    EXPECT_EQ(f.Evaluate(12345.0), 7);
}

TEST(PiecewiseLinearFunctionTests, WideValueRangesDoNotOverflow) {
    const PiecewiseLinearFunction<double> f{{0.0, INT_MIN}, {1.0, INT_MAX}};
    EXPECT_EQ(f.Evaluate(0.0), INT_MIN);
    EXPECT_EQ(f.Evaluate(1.0), INT_MAX);
    // The two values differ by 2^32 - 1, which no int holds. In single precision that difference
    // rounds to 2^32, and half of it added to INT_MIN is 0; exact arithmetic cut to a whole number
    // would give -1.
    EXPECT_EQ(f.Evaluate(0.5), 0);
}

// The two ends differ: above the last key the value holds, below the first key the lookup throws.
TEST(PiecewiseLinearFunctionTests, AmountBelowTheFirstPointOrEmptyTableIsAnError) {
    const PiecewiseLinearFunction<double> f{{0.0, 0}, {100.0, 10}};
    EXPECT_THROW((void)f.Evaluate(-1.0), std::out_of_range);
    EXPECT_THROW((void)PiecewiseLinearFunction<double>{}.Evaluate(0.0), std::out_of_range);
}

struct V3 {
    float x, y, z;
};
struct TestRay {
    V3 origin;
    V3 direction;
};

// Compares by component within 1e-5. A failure is reported at these lines, not at the caller's.
void ExpectNear(const V3& actual, const V3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(MathExtTests, FlattensOntoTheFloor) {
    const V3 v = MathExt::x0z(V3{1.5f, -4.0f, 2.0f});
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, 0.0f);
    EXPECT_EQ(v.z, 2.0f);
}

TEST(MathExtTests, AngleBetweenGivesAngleAndOrderedAxis) {
    // The inputs have lengths 3 and 5, so the lengths must be divided out. The cross product (0,
    // 0, 15) comes back as a unit axis, and swapping the arguments flips its sign.
    const auto right = MathExt::AngleBetween(V3{3, 0, 0}, V3{0, 5, 0});
    EXPECT_NEAR(right.Angle, std::numbers::pi_v<float> / 2, 1e-6f);
    ExpectNear(right.Axis, {0, 0, 1});
    const auto reversed = MathExt::AngleBetween(V3{0, 5, 0}, V3{3, 0, 0});
    ExpectNear(reversed.Axis, {0, 0, -1});
}

// Rounding can push the cosine just past 1 or -1, where acos gives NaN. Close to those ends a
// cosine error of 6e-8 already moves the angle by about 3e-4, hence the wide tolerance. The cross
// product is zero here, so the axis stays zero rather than being normalized.
TEST(MathExtTests, ParallelDirectionsHaveNoAxisAndNeverANaNAngle) {
    const auto same = MathExt::AngleBetween(V3{1, 1, 1}, V3{2, 2, 2});
    EXPECT_FALSE(std::isnan(same.Angle));
    EXPECT_NEAR(same.Angle, 0.0f, 1e-3f);
    ExpectNear(same.Axis, {0, 0, 0});
    const auto opposite = MathExt::AngleBetween(V3{0.3f, 0.7f, -0.2f}, V3{-0.3f, -0.7f, 0.2f});
    EXPECT_FALSE(std::isnan(opposite.Angle));
    EXPECT_NEAR(opposite.Angle, std::numbers::pi_v<float>, 1e-3f);
    ExpectNear(opposite.Axis, {0, 0, 0});
}

TEST(MathUtilsTests, ProjectsARayOntoAFloorPlane) {
    // The factor is (floor - origin.y) / direction.y = -10 / -1 = 10, and the point is origin + 10
    // * direction. The direction need not have unit length.
    ExpectNear(MathUtils::ProjectToFloor(TestRay{{0, 10, 0}, {1, -1, 0}}, 0.0f), {10, 0, 0});
    ExpectNear(MathUtils::ProjectToFloor(TestRay{{0, 10, 0}, {1, -1, 0.5f}}, 2.0f), {8, 2, 4});
    // Pointing up: the plane lies behind the origin, and the formula still meets it there.
    ExpectNear(MathUtils::ProjectToFloor(TestRay{{0, 1, 0}, {0, 1, 1}}, 3.0f), {0, 3, 2});
}

// With direction.y = 0 the factor would divide by zero. The origin comes back with its own height,
// 2, so the result does not lie on the plane at 0.
TEST(MathUtilsTests, LevelRayGivesItsOrigin) {
    ExpectNear(MathUtils::ProjectToFloor(TestRay{{1, 2, 3}, {1, 0, 0}}, 0.0f), {1, 2, 3});
}

}  // namespace
}  // namespace delve
