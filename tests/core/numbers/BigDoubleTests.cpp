// The arithmetic of BigDouble: normalisation, the operators, comparisons, powers, rounding and
// the conversions to machine numbers, bit for bit where the rules fix the bits.
#include "core/numbers/BigDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace delve {
namespace {

using Limits = std::numeric_limits<double>;
// The ends of the exponent range double as markers: zero carries the smallest exponent and both
// infinities carry the largest.
constexpr std::int64_t kMin = BigDouble::kMinExponent;
constexpr std::int64_t kMax = BigDouble::kMaxExponent;
const double kInf = Limits::infinity();
const double kNaN = Limits::quiet_NaN();

// pow(10, e) as the C library computes it at run time (never folded by the compiler).
double RuntimePow10(double e) {
    // The volatile read is what stops the argument from being known early. A constant worked out
    // in advance could differ from the library's result in the last bit.
    volatile double power = e;
    return std::pow(10.0, static_cast<double>(power));
}

// Compares the bytes, so 0.0 and -0.0 count as different and a NaN matches an identical NaN, both
// unlike ==.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The exact pair, with NaN numerators matching NaN.
::testing::AssertionResult IsPair(const BigDouble& value, double numerator, std::int64_t exponent) {
    // NaN is never equal to itself, so it is matched by kind. Other numerators are compared with
    // ==, without tolerance, and there 0.0 and -0.0 are the same.
    const bool numeratorMatches =
        std::isnan(numerator) ? std::isnan(value.Numerator()) : value.Numerator() == numerator;
    if (numeratorMatches && value.Exponent() == exponent) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got " << ::testing::PrintToString(value) << ", expected "
           << ::testing::PrintToString(BigDouble(numerator, exponent));
}

// Looks at the numerator alone, because a NaN may carry different exponents depending on how it
// arose.
bool IsNaNValue(const BigDouble& value) {
    return std::isnan(value.Numerator());
}

// Builds the pair without normalising it, unlike create. Expected values are written this way so
// that a mistake in normalisation cannot hide on both sides of a check.
BigDouble Raw(double numerator, std::int64_t exponent) {
    return BigDouble(numerator, exponent);
}

// ---------------------------------------------------------------------------------------------
// create

struct CreateCase {
    double numerator;
    std::int64_t exponent;
    double expectedNumerator;
    std::int64_t expectedExponent;
};

class CreateTest : public ::testing::TestWithParam<CreateCase> {};

// Normalising brings the numerator to at least 1 and below 10 in absolute value, moving the
// exponent one step per decade; zero, infinity and NaN follow their own rules.
TEST_P(CreateTest, NormalisesToOneDigitBeforeThePoint) {
    const CreateCase& c = GetParam();
    EXPECT_TRUE(IsPair(BigDouble::create(c.numerator, c.exponent), c.expectedNumerator,
                       c.expectedExponent));
}

// Zero drops its exponent for the smallest one, infinity takes the largest, and NaN keeps what it
// was given. At the ends, 15 at the largest exponent would need one step more and becomes
// infinity, while 0.5 at the smallest would need one less and becomes zero. At one below the
// largest, 15 still has room for its step.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateTest,
    ::testing::Values(CreateCase{0.0, 12, 0.0, kMin}, CreateCase{-0.0, -3, 0.0, kMin},
                      CreateCase{1500.0, 0, 1.5, 3}, CreateCase{-10.0, 0, -1.0, 1},
                      CreateCase{9.99, 7, 9.99, 7}, CreateCase{-1.0, -4, -1.0, -4},
                      CreateCase{1.0, kMax, 1.0, kMax}, CreateCase{5.0, kMin, 5.0, kMin},
                      CreateCase{kInf, -5, kInf, kMax}, CreateCase{-kInf, 17, -kInf, kMax},
                      CreateCase{kNaN, 42, kNaN, 42},
                      // Each decade is one multiplication by the double nearest 0.1, which is
                      // not always a division by ten: 12 * 0.1 is 1.2000000000000002.
                      CreateCase{12.0, 0, 1.2000000000000002, 1},
                      CreateCase{14.0, 3, 1.4000000000000001, 4},
                      // Saturation at the ends of the exponent range.
                      CreateCase{15.0, kMax, kInf, kMax}, CreateCase{-15.0, kMax, -kInf, kMax},
                      CreateCase{0.5, kMin, 0.0, kMin}, CreateCase{-0.5, kMin, 0.0, kMin},
                      CreateCase{15.0, kMax - 1, 15.0 * 0.1, kMax}));

TEST(BigDoubleCreate, SmallNumeratorsStepUpByTimesTen) {
    double n = 0.0042;
    // The expected value repeats the three steps, 0.0042 to 0.042 to 0.42 to about 4.2, so that it
    // collects the same rounding. The literal 4.2 would not match.
    for (int step = 0; step < 3; ++step) n = n * 10.0;
    EXPECT_TRUE(IsPair(BigDouble::create(0.0042, 0), n, -3));
    EXPECT_NE(n, 4.2);  // the steps leave their own last bit
}

TEST(BigDoubleCreate, SubnormalAndHugeDoublesNormalise) {
    // The smallest positive double is about 4.9e-324 and the largest about 1.8e308, which gives
    // the exponents. Hundreds of rounded steps lie between, so only the range of the numerator is
    // checked.
    const BigDouble tiny = BigDouble::create(Limits::denorm_min(), 0);
    EXPECT_EQ(tiny.Exponent(), -324);
    EXPECT_GE(tiny.Numerator(), 1.0);
    EXPECT_LT(tiny.Numerator(), 10.0);
    const BigDouble huge = BigDouble::create(Limits::max(), 0);
    EXPECT_EQ(huge.Exponent(), 308);
    EXPECT_GE(huge.Numerator(), 1.0);
    EXPECT_LT(huge.Numerator(), 10.0);
}

TEST(BigDoubleConstruction, ConversionsGoThroughCreate) {
    EXPECT_TRUE(IsPair(BigDouble(), 0.0, kMin));
    EXPECT_TRUE(IsPair(BigDouble(1500.0), 1.5, 3));
    EXPECT_TRUE(IsPair(BigDouble(250), 2.5, 2));
    // 0.5 is exact in single precision, so widening it adds no error, and one step up gives 5 at
    // exponent -1.
    EXPECT_TRUE(IsPair(BigDouble(0.5f), 5.0, -1));
    EXPECT_TRUE(IsPair(BigDouble(std::int64_t{0}), 0.0, kMin));
    // A 64-bit integer is first converted to the nearest double.
    const BigDouble big = std::numeric_limits<std::int64_t>::max();
    // The maximum is 2^63 - 1, which needs 63 bits where a double has 53, so it rounds up to 2^63
    // before it is normalised.
    EXPECT_EQ(big, BigDouble::create(9223372036854775808.0, 0));
    // The raw pair stays as given.
    EXPECT_TRUE(IsPair(Raw(1500.0, 0), 1500.0, 0));
}

TEST(BigDoubleConstants, HoldTheirPairs) {
    EXPECT_TRUE(IsPair(BigDouble::ZERO, 0.0, kMin));
    EXPECT_TRUE(IsPair(BigDouble::PositiveInfinity, kInf, kMax));
    EXPECT_TRUE(IsPair(BigDouble::NegativeInfinity, -kInf, kMax));
    EXPECT_TRUE(IsPair(BigDouble::MaxFloat, 1.0, 37));
    EXPECT_TRUE(IsPair(BigDouble::MaxDouble, 1.0, 307));
    // The constant has 15 digits and is not the double nearest to the root. Sqrt results are built
    // on it bit for bit, so replacing it with std::sqrt(10.0) would change them.
    EXPECT_EQ(BigDouble::SQRT_10, 3.16227766016838);
    EXPECT_NE(BigDouble::SQRT_10, std::sqrt(10.0));
}

TEST(BigDoublePow10, IsTheLibraryPowerFunction) {
    // The range runs past both ends of what a double can hold, so the underflow to 0 and the
    // overflow to infinity are compared as well.
    for (std::int64_t e = -450; e <= 450; ++e) {
        ASSERT_TRUE(SameBits(BigDouble::Pow10(e), RuntimePow10(static_cast<double>(e)))) << e;
    }
    EXPECT_EQ(BigDouble::Pow10(kMin), 0.0);
    EXPECT_EQ(BigDouble::Pow10(kMax), kInf);
    // Powers of ten that a double holds exactly come out exactly.
    double exact = 1.0;
    // 10^22 is the last power of ten a double holds exactly, since 5^22 still fits in 53 bits; the
    // running product is therefore exact up to there.
    for (int e = 0; e <= 22; ++e, exact *= 10.0) EXPECT_EQ(BigDouble::Pow10(e), exact) << e;
}

// ---------------------------------------------------------------------------------------------
// Addition and subtraction

struct BinaryCase {
    // One shape serves all four operators; the expected field is an exact pair, not merely an
    // equal value.
    BigDouble left;
    BigDouble right;
    BigDouble expected;
};

// GoogleTest finds this function by the argument's type and uses it to name a failing case by its
// operands.
void PrintTo(const BinaryCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.left) << " and " << ::testing::PrintToString(c.right);
}

::testing::AssertionResult SamePair(const BigDouble& actual, const BigDouble& expected) {
    // Checks numerator and exponent separately instead of using the operators of BigDouble, so
    // these checks do not depend on the comparisons tested further down.
    return IsPair(actual, expected.Numerator(), expected.Exponent());
}

class AddTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(AddTest, Adds) {
    const BinaryCase& c = GetParam();
    EXPECT_TRUE(SamePair(c.left + c.right, c.expected));
}

// Adding 1 to 1e20 changes nothing, since 20 decades are more than a double's digits. 5 + 5 gives
// 10 and has to be normalised to 1 at exponent 1. In the last case the exponents are 1.8e19 apart,
// while a signed 64-bit integer ends near 9.2e18, so a plain subtraction would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddTest,
    ::testing::Values(
        BinaryCase{BigDouble::ZERO, Raw(1.5, 3), Raw(1.5, 3)},
        BinaryCase{Raw(1.5, 3), BigDouble::ZERO, Raw(1.5, 3)},
        BinaryCase{BigDouble::ZERO, BigDouble::ZERO, BigDouble::ZERO},
        BinaryCase{Raw(1.0, 20), Raw(1.0, 0), Raw(1.0, 20)},
        BinaryCase{Raw(5.0, 0), Raw(5.0, 0), Raw(1.0, 1)},
        BinaryCase{Raw(1.0, 3), Raw(5.0, 2), Raw(1.5, 3)},
        BinaryCase{Raw(5.0, 2), Raw(1.0, 3), Raw(1.5, 3)},
        BinaryCase{Raw(1.0, 0), Raw(-1.0, 0), BigDouble::ZERO},
        BinaryCase{Raw(9.0, 400), Raw(9.0, 0), Raw(9.0, 400)},
        BinaryCase{BigDouble::PositiveInfinity, Raw(5.0, 3), BigDouble::PositiveInfinity},
        BinaryCase{Raw(-5.0, 3), BigDouble::NegativeInfinity, BigDouble::NegativeInfinity},
        // The gap between the exponents leaves the 64-bit range: the smaller addend vanishes.
        BinaryCase{Raw(1.0, kMax - 1), Raw(1.0, kMin + 1), Raw(1.0, kMax - 1)},
        BinaryCase{Raw(-5.0, -9'000'000'000'000'000'000), Raw(5.0, 9'000'000'000'000'000'000),
                   Raw(5.0, 9'000'000'000'000'000'000)}));

TEST(BigDoubleAdd, ScalesTheSmallerByTheLibraryPowerOfTen) {
    const BigDouble sum = Raw(1.0, 5) + Raw(3.0, 2);
    // 3e2 is brought to exponent 5 as 3 * 10^-3, giving about 1.003. The expected value is the
    // same expression, so the last bit agrees too.
    EXPECT_TRUE(IsPair(sum, 1.0 + 3.0 * RuntimePow10(-3), 5));
}

TEST(BigDoubleAdd, InfinityMinusInfinityIsNaN) {
    const BigDouble sum = BigDouble::PositiveInfinity + BigDouble::NegativeInfinity;
    EXPECT_TRUE(IsNaNValue(sum));
    EXPECT_EQ(sum.Exponent(), kMax);
    // A NaN result is unequal even to itself, so both operands here can be the same object.
    EXPECT_NE(sum, sum);
}

TEST(BigDoubleAdd, LeavesItsOperandsUnchanged) {
    const BigDouble a = Raw(1.0, 3);
    const BigDouble b = Raw(5.0, 2);
    const BigDouble sum = a + b;
    EXPECT_TRUE(IsPair(a, 1.0, 3));
    EXPECT_TRUE(IsPair(b, 5.0, 2));
    EXPECT_TRUE(IsPair(sum, 1.5, 3));
}

class SubtractTest : public ::testing::TestWithParam<BinaryCase> {};

// Subtraction can cancel leading digits, so the result may have to be normalised downwards as well
// as upwards.
TEST_P(SubtractTest, Subtracts) {
    const BinaryCase& c = GetParam();
    EXPECT_TRUE(SamePair(c.left - c.right, c.expected));
}

// 1000 - 500 is 0.5 at exponent 3 and becomes 5 at exponent 2. Equal operands must give the zero
// pair with its smallest exponent, not a zero numerator at the operands' exponent.
INSTANTIATE_TEST_SUITE_P(Cases, SubtractTest,
                         ::testing::Values(BinaryCase{Raw(1.0, 3), Raw(5.0, 2), Raw(5.0, 2)},
                                           BinaryCase{Raw(5.0, 0), Raw(7.0, 0), Raw(-2.0, 0)},
                                           BinaryCase{Raw(1.0, 0), Raw(1.0, 20), Raw(-1.0, 20)},
                                           BinaryCase{BigDouble::ZERO, Raw(4.0, 2), Raw(-4.0, 2)},
                                           BinaryCase{Raw(4.0, 2), Raw(4.0, 2), BigDouble::ZERO},
                                           BinaryCase{BigDouble::ZERO, BigDouble::ZERO,
                                                      BigDouble::ZERO},
                                           BinaryCase{Raw(3.0, 0), BigDouble::PositiveInfinity,
                                                      BigDouble::NegativeInfinity}));

TEST(BigDoubleNegate, FlipsTheSignAndKeepsZeroUnique) {
    // Only the sign changes and the exponent stays, so zero keeps the smallest one and remains the
    // same pair as ZERO.
    EXPECT_TRUE(SamePair(-BigDouble::ZERO, BigDouble::ZERO));
    EXPECT_TRUE(SamePair(-BigDouble::PositiveInfinity, BigDouble::NegativeInfinity));
    EXPECT_TRUE(SamePair(-BigDouble::NegativeInfinity, BigDouble::PositiveInfinity));
    EXPECT_TRUE(IsPair(-Raw(2.5, -7), -2.5, -7));
}

// ---------------------------------------------------------------------------------------------
// Multiplication and division

class MultiplyTest : public ::testing::TestWithParam<BinaryCase> {};

// Numerators are multiplied and exponents added; two numerators below 10 give less than 100, so
// finite products need at most one step up.
TEST_P(MultiplyTest, Multiplies) {
    const BinaryCase& c = GetParam();
    EXPECT_TRUE(SamePair(c.left * c.right, c.expected));
}

// 5 * 4 is 20 and becomes 2 at exponent 1. Two exponents of 2^62 add up to 2^63, one more than 64
// bits can hold. Overflow keeps the sign of the product, but underflow gives the same ZERO for
// either sign. In the last case the exponents add up within range, and only the step from 15 to
// 1.5 goes beyond it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MultiplyTest,
    ::testing::Values(
        BinaryCase{Raw(2.0, 3), Raw(3.0, 4), Raw(6.0, 7)},
        BinaryCase{Raw(5.0, 0), Raw(4.0, 0), Raw(2.0, 1)},
        BinaryCase{Raw(-2.0, -3), Raw(3.0, 1), Raw(-6.0, -2)},
        BinaryCase{BigDouble::ZERO, Raw(5.0, 3), BigDouble::ZERO},
        BinaryCase{Raw(5.0, -3), BigDouble::ZERO, BigDouble::ZERO},
        BinaryCase{BigDouble::PositiveInfinity, Raw(5.0, 3), BigDouble::PositiveInfinity},
        BinaryCase{BigDouble::PositiveInfinity, Raw(-5.0, -3), BigDouble::NegativeInfinity},
        BinaryCase{BigDouble::NegativeInfinity, BigDouble::NegativeInfinity,
                   BigDouble::PositiveInfinity},
        // Exponent sums beyond 64 bits saturate instead of wrapping.
        BinaryCase{Raw(1.0, kMax - 1), Raw(1.0, 5), BigDouble::PositiveInfinity},
        BinaryCase{Raw(-1.0, kMax - 1), Raw(1.0, 5), BigDouble::NegativeInfinity},
        BinaryCase{Raw(9.0, std::int64_t{1} << 62), Raw(9.0, std::int64_t{1} << 62),
                   BigDouble::PositiveInfinity},
        BinaryCase{Raw(1.0, kMin + 1), Raw(1.0, -5), BigDouble::ZERO},
        BinaryCase{Raw(-3.0, kMin + 1), Raw(2.0, -5), BigDouble::ZERO},
        // A product that normalises past the largest exponent.
        BinaryCase{Raw(5.0, kMax), Raw(3.0, 0), BigDouble::PositiveInfinity}));

TEST(BigDoubleMultiply, InfinityTimesZeroIsNaN) {
    EXPECT_TRUE(IsNaNValue(BigDouble::PositiveInfinity * BigDouble::ZERO));
    EXPECT_TRUE(IsNaNValue(BigDouble::ZERO * BigDouble::NegativeInfinity));
}

TEST(BigDoubleMultiply, NaNStaysNaNWhenTheExponentSaturates) {
    // The exponent sums leave the range in both products, so a rule that looked only at the
    // exponents would turn the NaN into infinity or zero.
    const BigDouble nan = Raw(kNaN, kMax - 1);
    EXPECT_TRUE(IsNaNValue(nan * Raw(1.0, 10)));
    EXPECT_TRUE(IsNaNValue(Raw(kNaN, kMin + 1) * Raw(1.0, -10)));
}

class DivideTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(DivideTest, Divides) {
    const BinaryCase& c = GetParam();
    EXPECT_TRUE(SamePair(c.left / c.right, c.expected));
}

// A zero divisor gives an infinity instead of NaN: positive for a positive or zero dividend,
// negative for a negative or NaN one. A finite value divided by infinity is ZERO whatever its
// sign. 1 / 4 is 0.25 and steps down to 2.5 at exponent -1. Exponents of 5e18 and -5e18 differ by
// 1e19, beyond the 64-bit limit near 9.2e18.
INSTANTIATE_TEST_SUITE_P(
    Cases, DivideTest,
    ::testing::Values(
        BinaryCase{Raw(5.0, 0), BigDouble::ZERO, BigDouble::PositiveInfinity},
        BinaryCase{Raw(-5.0, 0), BigDouble::ZERO, BigDouble::NegativeInfinity},
        BinaryCase{BigDouble::ZERO, BigDouble::ZERO, BigDouble::PositiveInfinity},
        BinaryCase{Raw(kNaN, 0), BigDouble::ZERO, BigDouble::NegativeInfinity},
        BinaryCase{Raw(5.0, 0), BigDouble::PositiveInfinity, BigDouble::ZERO},
        BinaryCase{Raw(-5.0, 40), BigDouble::PositiveInfinity, BigDouble::ZERO},
        BinaryCase{Raw(6.0, 7), Raw(3.0, 4), Raw(2.0, 3)},
        BinaryCase{Raw(1.0, 0), Raw(4.0, 0), Raw(2.5, -1)},
        BinaryCase{BigDouble::ZERO, Raw(4.0, -2), BigDouble::ZERO},
        BinaryCase{BigDouble::PositiveInfinity, Raw(-2.0, 5), BigDouble::NegativeInfinity},
        // Exponent differences beyond 64 bits saturate instead of wrapping.
        BinaryCase{Raw(1.0, kMax - 1), Raw(1.0, -5), BigDouble::PositiveInfinity},
        BinaryCase{Raw(-1.0, 5'000'000'000'000'000'000), Raw(1.0, -5'000'000'000'000'000'000),
                   BigDouble::NegativeInfinity},
        BinaryCase{Raw(1.0, kMin + 10), Raw(1.0, 20), BigDouble::ZERO},
        BinaryCase{BigDouble::PositiveInfinity, Raw(1.0, -5), BigDouble::PositiveInfinity}));

TEST(BigDoubleDivide, InfinityByInfinityIsNaN) {
    EXPECT_TRUE(IsNaNValue(BigDouble::PositiveInfinity / BigDouble::NegativeInfinity));
}

// ---------------------------------------------------------------------------------------------
// Comparisons

struct OrderCase {
    // Each operator has its own expected answer, because with NaN they cannot be derived from one
    // another: "not less" does not mean "greater or equal".
    BigDouble left;
    BigDouble right;
    bool greater;
    bool greaterOrEqual;
    bool less;
    bool lessOrEqual;
    bool equal;
    int compare;
};

class CompareTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CompareTest, FollowsTheExponentRule) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(c.left > c.right, c.greater);
    EXPECT_EQ(c.left >= c.right, c.greaterOrEqual);
    EXPECT_EQ(c.left < c.right, c.less);
    EXPECT_EQ(c.left <= c.right, c.lessOrEqual);
    EXPECT_EQ(c.left == c.right, c.equal);
    // Inequality is the plain opposite of equality, so it is true for NaN although the other
    // operators may all answer false.
    EXPECT_EQ(c.left != c.right, !c.equal);
    EXPECT_EQ(c.left.Equals(c.right), c.equal);
    EXPECT_EQ(c.left.CompareTo(c.right), c.compare);
}

// The exponent 5 lets the cases below set it against an equal, a smaller and a larger exponent.
const BigDouble kNaNValue = Raw(kNaN, 5);

// With equal signs the exponent decides first: 1500 is above 900 although 1.5 is below 9, and for
// negative values the order turns round. Zero has the smallest exponent, so the other value's sign
// must be considered, or 0 would not be above -0.00001. CompareTo answers -1 wherever neither
// greater nor equal holds, which is why NaN gives -1 even against itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompareTest,
    ::testing::Values(
        // left,                          right,                  >      >=     <      <=     ==
        OrderCase{BigDouble::PositiveInfinity, Raw(9.9, 1'000'000'000'000'000'000), true, true,
                  false, false, false, 1},
        OrderCase{BigDouble::NegativeInfinity, Raw(-9.9, 1'000'000'000'000'000'000), false, false,
                  true, true, false, -1},
        OrderCase{BigDouble::NegativeInfinity, Raw(9.9, 3), false, false, true, true, false, -1},
        OrderCase{BigDouble::ZERO, Raw(-1.0, -5), true, true, false, false, false, 1},
        OrderCase{BigDouble::ZERO, Raw(1.0, -5), false, false, true, true, false, -1},
        OrderCase{BigDouble::ZERO, BigDouble::ZERO, false, true, false, true, true, 0},
        OrderCase{Raw(1.5, 3), Raw(9.0, 2), true, true, false, false, false, 1},
        OrderCase{Raw(-1.5, 3), Raw(-9.0, 2), false, false, true, true, false, -1},
        OrderCase{Raw(2.0, 3), Raw(3.0, 3), false, false, true, true, false, -1},
        OrderCase{Raw(2.0, 3), Raw(2.0, 3), false, true, false, true, true, 0},
        // NaN answers false wherever its numerator is compared; the exponents still decide.
        OrderCase{kNaNValue, Raw(1.0, 5), false, false, false, false, false, -1},
        OrderCase{kNaNValue, kNaNValue, false, false, false, false, false, -1},
        OrderCase{kNaNValue, Raw(1.0, 0), false, false, false, false, false, -1},
        OrderCase{Raw(1.0, 6), kNaNValue, true, true, false, false, false, 1},
        OrderCase{Raw(-1.0, 0), kNaNValue, false, false, false, false, false, -1}));

TEST(BigDoubleCompare, SortsNormalisedValuesAsNumbers) {
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1e6, 1e6);
    std::vector<double> doubles = {0.0, 1e-300, -1e-300, 1e300, -1e300};
    // The factor runs from 2^-30 to 2^29, which spreads the values over many exponents and both
    // signs.
    for (int i = 0; i < 400; ++i) doubles.push_back(mantissa(random) * std::pow(2.0, i % 60 - 30));
    for (const double a : doubles) {
        // Five partners for each of the 405 values give 2025 pairs, instead of over 160000 for all
        // against all. They include zero, 1e300 and three random values.
        for (const double b : {doubles[0], doubles[3], doubles[10], doubles[100], doubles[250]}) {
            ASSERT_EQ(BigDouble(a) < BigDouble(b), a < b) << a << " " << b;
            ASSERT_EQ(BigDouble(a) >= BigDouble(b), a >= b) << a << " " << b;
        }
    }
}

TEST(BigDoubleCompare, MaxAndMinReturnTheFirstOfEqualValues) {
    // Two equal values would look the same in the result, so the sign bit of zero serves as a tag
    // that the comparison ignores. It shows which argument came back.
    const BigDouble positive = Raw(0.0, 1);
    const BigDouble negative = Raw(-0.0, 1);  // equal as numbers, apart in their sign bit
    EXPECT_FALSE(std::signbit(BigDouble::Max(positive, negative).Numerator()));
    EXPECT_TRUE(std::signbit(BigDouble::Max(negative, positive).Numerator()));
    EXPECT_FALSE(std::signbit(BigDouble::Min(positive, negative).Numerator()));
    EXPECT_TRUE(std::signbit(BigDouble::Min(negative, positive).Numerator()));
    EXPECT_EQ(BigDouble::Max(Raw(1.0, 2), Raw(9.0, 1)), Raw(1.0, 2));
    EXPECT_EQ(BigDouble::Min(Raw(1.0, 2), Raw(9.0, 1)), Raw(9.0, 1));
}

TEST(BigDoubleCompare, EveryHashCodeIsZero) {
    for (const BigDouble& value :
         {BigDouble::ZERO, Raw(1.5, 3), BigDouble::PositiveInfinity, kNaNValue, Raw(-2.0, -9)}) {
        // Equal values must share a hash code, and a constant satisfies that. It also means that a
        // hash table keyed by these values keeps them all in one bucket.
        EXPECT_EQ(value.GetHashCode(), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Powers and roots

TEST(BigDoublePow, FollowsTheDecadeSplit) {
    // (4, 3)^0.5: p = 1.5, f = 0.5, numerator 2 * 10^0.5 through the power function.
    EXPECT_TRUE(IsPair(BigDouble::Pow(Raw(4.0, 3), 0.5), 2.0 * RuntimePow10(0.5), 1));
    // The expected value goes through create because 1024 reaches 1.024 by three rounded steps;
    // writing 1.024 directly could miss the last bit.
    EXPECT_TRUE(SamePair(Raw(2.0, 0).Pow(10.0), BigDouble::create(1024.0, 0)));
    EXPECT_TRUE(IsPair(BigDouble::Pow(Raw(1.0, 2), 0.5), 1.0, 1));
    // A negative base is allowed with a whole power, and an odd one keeps the sign.
    EXPECT_TRUE(IsPair(BigDouble::Pow(Raw(-2.0, 0), 3.0), -8.0, 0));
    EXPECT_TRUE(IsPair(BigDouble::Pow(Raw(2.0, 0), -1.0), 5.0, -1));
}

TEST(BigDoublePow, ZeroPowerIsExactlyOne) {
    // The rule comes before all others: it holds for zero, for a negative base, and for an
    // exponent close to the end of the range.
    for (const BigDouble& value :
         {Raw(9.99, 0), Raw(-3.0, 17), Raw(1.5, -400), Raw(7.0, kMax - 1), BigDouble::ZERO}) {
        EXPECT_TRUE(IsPair(value.Pow(0.0), 1.0, 0)) << ::testing::PrintToString(value);
    }
}

TEST(BigDoublePow, OverflowingNumeratorSquaresTheHalfPower) {
    // 9.99^200 is below 10^200 and fits in a double, but 9.99^400 is about 10^399.8 and does not.
    // The larger power must therefore be the square of the smaller, bit for bit, with exponent
    // 399.
    const BigDouble half = BigDouble::Pow(Raw(9.99, 0), 200.0);
    const BigDouble full = BigDouble::Pow(Raw(9.99, 0), 400.0);
    EXPECT_TRUE(SamePair(full, half * half));
    EXPECT_EQ(full.Exponent(), 399);
    EXPECT_TRUE(std::isfinite(full.Numerator()));
}

TEST(BigDoublePow, UnderflowingNumeratorSquaresTheHalfPower) {
    // 1.5^-2000 is about 6.6e-353: the double power alone gives 0, the halves do not.
    const BigDouble value = BigDouble::Pow(Raw(1.5, 0), -2000.0);
    // 1.5^-1000 is about 10^-176 and still within a double's range, so its square keeps the digits
    // that a direct power would lose.
    const BigDouble half = BigDouble::Pow(Raw(1.5, 0), -1000.0);
    EXPECT_TRUE(SamePair(value, half * half));
    EXPECT_EQ(value.Exponent(), -353);
}

TEST(BigDoublePow, NegativeBaseWithFractionalPowerIsNaN) {
    // The exponent is even, so the NaN comes from the negative numerator and not from the way the
    // exponent is split.
    EXPECT_TRUE(IsNaNValue(BigDouble::Pow(Raw(-4.0, 2), 0.5)));
    EXPECT_TRUE(IsNaNValue(BigDouble::Sqrt(Raw(-4.0, 2))));
}

// The power is a plain double, so it can itself be infinite, NaN or far larger than any exponent.
struct PowCase {
    BigDouble base;
    double power;
    BigDouble expected;
};

void PrintTo(const PowCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.base) << " ^ " << c.power;
}

class PowLimitTest : public ::testing::TestWithParam<PowCase> {};

TEST_P(PowLimitTest, EndsAtTheLimit) {
    const PowCase& c = GetParam();
    const BigDouble result = BigDouble::Pow(c.base, c.power);
    // An expected NaN asks only for a NaN; the exponent written beside it in the case is not
    // compared.
    if (IsNaNValue(c.expected)) {
        EXPECT_TRUE(IsNaNValue(result)) << ::testing::PrintToString(result);
    } else {
        EXPECT_TRUE(SamePair(result, c.expected));
    }
}

// For negative infinity an odd whole power keeps the sign, an even one drops it and a fraction
// gives NaN. An exponent of 1e18 times 10 is 1e19, past the 64-bit limit near 9.2e18, so the
// result goes to infinity or ZERO by direction. 2 at exponent -1 is 0.2, below one, so an infinite
// power leads to ZERO and a negative infinite one to infinity. One stays one under any power.
INSTANTIATE_TEST_SUITE_P(
    Cases, PowLimitTest,
    ::testing::Values(
        // ZERO to a negative power would never leave the halving: it is PositiveInfinity.
        PowCase{BigDouble::ZERO, -1.0, BigDouble::PositiveInfinity},
        PowCase{BigDouble::ZERO, -0.5, BigDouble::PositiveInfinity},
        PowCase{BigDouble::ZERO, 2.0, BigDouble::ZERO},
        // The infinities end at once.
        PowCase{BigDouble::PositiveInfinity, 2.0, BigDouble::PositiveInfinity},
        PowCase{BigDouble::PositiveInfinity, 0.5, BigDouble::PositiveInfinity},
        PowCase{BigDouble::PositiveInfinity, -1.0, BigDouble::ZERO},
        PowCase{BigDouble::PositiveInfinity, 0.0, Raw(1.0, 0)},
        PowCase{BigDouble::NegativeInfinity, 3.0, BigDouble::NegativeInfinity},
        PowCase{BigDouble::NegativeInfinity, 2.0, BigDouble::PositiveInfinity},
        PowCase{BigDouble::NegativeInfinity, -3.0, BigDouble::ZERO},
        PowCase{BigDouble::NegativeInfinity, 0.5, Raw(kNaN, 0)},
        // The exponent conversion saturates instead of overflowing.
        PowCase{Raw(5.0, 1'000'000'000'000'000'000), 10.0, BigDouble::PositiveInfinity},
        PowCase{Raw(5.0, -1'000'000'000'000'000'000), 10.0, BigDouble::ZERO},
        PowCase{Raw(-5.0, 1'000'000'000'000'000'000), 11.0, BigDouble::NegativeInfinity},
        PowCase{Raw(5.0, kMax - 1), 1e300, BigDouble::PositiveInfinity},
        PowCase{Raw(5.0, 3), -1e300, BigDouble::ZERO},
        // Powers too large for any numerator.
        PowCase{Raw(2.0, 0), 1e300, BigDouble::PositiveInfinity},
        PowCase{Raw(2.0, 0), -1e300, BigDouble::ZERO},
        PowCase{Raw(2.0, 0), kInf, BigDouble::PositiveInfinity},
        PowCase{Raw(2.0, -1), kInf, BigDouble::ZERO},
        PowCase{Raw(2.0, -1), -kInf, BigDouble::PositiveInfinity},
        PowCase{Raw(1.0, 0), kInf, Raw(1.0, 0)}, PowCase{Raw(2.0, 0), kNaN, Raw(kNaN, 0)}));

TEST(BigDoubleSqrt, HalvesTheExponentTowardNegativeInfinity) {
    // 3 halves to 1 with one decade left over, and that decade enters the numerator as the factor
    // SQRT_10.
    EXPECT_TRUE(IsPair(BigDouble::Sqrt(Raw(4.0, 3)), 2.0 * BigDouble::SQRT_10, 1));
    // -1 halves to -1, not 0, leaving one decade over: the root of 0.9 is about 0.9487, which is
    // 9.487 at exponent -1. Halving toward zero would leave the numerator below 1.
    EXPECT_TRUE(IsPair(Raw(9.0, -1).Sqrt(), BigDouble::SQRT_10 * 3.0, -1));
    EXPECT_TRUE(IsPair(BigDouble::Sqrt(Raw(4.0, 6)), 2.0, 3));
    EXPECT_TRUE(IsPair(BigDouble::Sqrt(Raw(4.0, -6)), 2.0, -3));
    EXPECT_EQ(BigDouble::Sqrt(Raw(1.0, 7)).Exponent(), 3);
    // -7 halves to -4, since 1e-7 has the root 3.16e-4.
    EXPECT_EQ(BigDouble::Sqrt(Raw(1.0, -7)).Exponent(), -4);
    // Zero must keep its own exponent; halving the smallest one would yield a zero that is no
    // longer the pair of ZERO.
    EXPECT_TRUE(SamePair(BigDouble::Sqrt(BigDouble::ZERO), BigDouble::ZERO));
    EXPECT_TRUE(
        SamePair(BigDouble::Sqrt(BigDouble::PositiveInfinity), BigDouble::PositiveInfinity));
}

// ---------------------------------------------------------------------------------------------
// Rounding

struct RoundCase {
    // The precision counts decimals of the numerator, not of the value: 123.456 at 2 is 1.23 at
    // exponent 2.
    BigDouble value;
    int precision;
    BigDouble expected;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.value) << " at " << c.precision;
}

class FloorTest : public ::testing::TestWithParam<RoundCase> {};

// Floor works on the value, so unlike Round it depends on the exponent: 0.5 becomes 0 instead of
// keeping its digit at exponent -1.
TEST_P(FloorTest, CutsTowardNegativeInfinity) {
    const RoundCase& c = GetParam();
    EXPECT_TRUE(SamePair(c.value.Floor(c.precision), c.expected));
}

// -123.456 goes down to -124, not to -123. However small a negative value is, it still floors to
// -1, even when it lies far below what a double can show. At exponent 308 with precision 400 there
// is nothing to cut, so the value returns unchanged instead of overflowing during scaling.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloorTest,
    ::testing::Values(
        RoundCase{BigDouble(123.456), 2, Raw(1.23, 2)},
        RoundCase{BigDouble(0.5), 2, BigDouble::ZERO}, RoundCase{BigDouble(-0.5), 2, Raw(-1.0, 0)},
        RoundCase{Raw(1.23456, 6), 2, Raw(1.23, 6)},
        RoundCase{BigDouble(-123.456), 2, Raw(-1.24, 2)},
        RoundCase{BigDouble::ZERO, 2, BigDouble::ZERO},
        RoundCase{BigDouble::PositiveInfinity, 2, BigDouble::PositiveInfinity},
        // Where 10^k leaves the double range the rule's own result stands:
        // a value below one floors to 0 or -1, and a value with fewer integer
        // digits than the precision keeps them all.
        RoundCase{Raw(5.0, -400), 2, BigDouble::ZERO}, RoundCase{Raw(-5.0, -400), 2, Raw(-1.0, 0)},
        RoundCase{Raw(-5.0, -320), 2, Raw(-1.0, 0)}, RoundCase{Raw(5.5, 400), 400, Raw(5.5, 400)},
        RoundCase{Raw(5.5, 308), 400, Raw(5.5, 308)}));

class RoundTest : public ::testing::TestWithParam<RoundCase> {};

// Only the numerator is rounded, so 2500 at precision 0 is 2.5 rounded to 3, which makes 3000.
TEST_P(RoundTest, RoundsTheNumeratorAwayFromZero) {
    const RoundCase& c = GetParam();
    EXPECT_TRUE(SamePair(c.value.Round(c.precision), c.expected));
}

// Halves move away from zero on both sides: 2.5 to 3 and -2.5 to -3. 9.996 at two decimals rounds
// to 10 and must be normalised to 1 with the exponent raised from 3 to 4. A precision of -1 acts
// as 0, and 40 acts as 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    ::testing::Values(
        RoundCase{BigDouble(2500.0), 0, Raw(3.0, 3)}, RoundCase{Raw(-2.5, 0), 0, Raw(-3.0, 0)},
        RoundCase{Raw(1.2345, 4), 2, Raw(1.23, 4)},
        RoundCase{Raw(1.235, 4), 2, Raw(1.24, 4)},  // 123.50000000000001 after scaling
        RoundCase{Raw(9.996, 3), 2, Raw(1.0, 4)}, RoundCase{BigDouble::ZERO, 3, BigDouble::ZERO},
        // Decimals outside 0..15 are clamped.
        RoundCase{Raw(2.5, 1), -1, Raw(3.0, 1)},
        RoundCase{Raw(1.2345678901234567, 1), 40, Raw(1.2345678901234567, 1).Round(15)}));

TEST(BigDoubleRoundSmall, KeepsAtMostFiveDecimals) {
    // The number of decimals is the absolute value of the exponent, at most five: two here, five
    // at exponent 8, two again at -2 and none at 0.
    EXPECT_TRUE(SamePair(Raw(1.23456789, 2).RoundSmall(), Raw(1.23, 2)));
    EXPECT_TRUE(SamePair(Raw(1.23456789, 8).RoundSmall(), Raw(1.23457, 8)));
    EXPECT_TRUE(SamePair(Raw(1.23456, -2).RoundSmall(), Raw(1.23, -2)));
    // With no decimals 9.5 rounds to 10, so the result has to be normalised as well.
    EXPECT_TRUE(SamePair(Raw(9.5, 0).RoundSmall(), Raw(1.0, 1)));
    EXPECT_TRUE(SamePair(Raw(9.999996, 7).RoundSmall(), Raw(1.0, 8)));
    // The absolute value of the smallest exponent does not overflow.
    EXPECT_TRUE(SamePair(BigDouble::ZERO.RoundSmall(), BigDouble::ZERO));
    EXPECT_TRUE(SamePair(Raw(1.234567, kMin).RoundSmall(), Raw(1.23457, kMin)));
}

// ---------------------------------------------------------------------------------------------
// Conversions

TEST(BigDoubleToDouble, ClampsOnlyFromAbove) {
    // Too large a value stops at 10^307, the same bound as MaxDouble, while too low a value passes
    // through as negative infinity. Callers that need a finite number must guard the negative side
    // themselves.
    EXPECT_EQ(BigDouble::PositiveInfinity.ToDouble(), RuntimePow10(307));
    EXPECT_EQ(Raw(5.0, 400).ToDouble(), RuntimePow10(307));
    EXPECT_EQ(BigDouble::NegativeInfinity.ToDouble(), -kInf);
    EXPECT_EQ(Raw(-5.0, 400).ToDouble(), -kInf);
    EXPECT_EQ(BigDouble::ZERO.ToDouble(), 0.0);
    EXPECT_EQ(BigDouble(1500.0).ToDouble(), 1500.0);
    EXPECT_EQ(Raw(1.5, -3).ToDouble(), 1.5 * RuntimePow10(-3));
    // 10^23 has no exact double, so the expected value is built with the same multiplication
    // instead of being written as 1.5e23.
    EXPECT_EQ(Raw(1.5, 23).ToDouble(), 1.5 * RuntimePow10(23));
    // 10^-400 underflows to 0 before the multiplication, so a tiny value quietly becomes zero.
    EXPECT_EQ(Raw(5.0, -400).ToDouble(), 0.0);
}

TEST(BigDoubleToFloat, ClampsAtTenToThe37) {
    // 10^37 lies below the largest float, about 3.4e38, so the bound itself converts to a finite
    // value.
    EXPECT_EQ(Raw(1.0, 40).ToFloat(), static_cast<float>(RuntimePow10(37)));
    EXPECT_EQ(BigDouble::PositiveInfinity.ToFloat(), static_cast<float>(RuntimePow10(37)));
    // As with doubles there is no lower bound: -1e40 is beyond the float range and becomes
    // negative infinity.
    EXPECT_EQ(Raw(-1.0, 40).ToFloat(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(BigDouble::NegativeInfinity.ToFloat(), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(BigDouble(1500.0).ToFloat(), 1500.0f);
    EXPECT_EQ(BigDouble::ZERO.ToFloat(), 0.0f);
}

// Both expected results are kept in 64 bits, so one row can show the 32-bit conversion stopping at
// its limit while the 64-bit one still follows the value.
struct IntCase {
    BigDouble value;
    std::int64_t asInt;
    std::int64_t asLong;
};

void PrintTo(const IntCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.value);
}

class ToIntegerTest : public ::testing::TestWithParam<IntCase> {};

// The value passes through a float, so about seven digits survive; integers beyond 2^24 may come
// back changed.
TEST_P(ToIntegerTest, RoundsThroughSinglePrecisionTiesToEven) {
    const IntCase& c = GetParam();
    EXPECT_EQ(c.value.ToInt(), c.asInt);
    EXPECT_EQ(c.value.ToLong(), c.asLong);
}

// The limits at which each conversion stops, instead of wrapping round or overflowing.
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

// Ties go to the even neighbour: 2.5 to 2 and 3.5 to 4, unlike Round, which moves away from zero.
// Near 1e12 floats are 65536 apart and the nearest is 999999995904; near 123456789 they are 8
// apart, which gives 123456792. Values outside the integer range, the infinities included, stop at
// the limit on their side, and NaN becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToIntegerTest,
    ::testing::Values(IntCase{BigDouble(2.5), 2, 2}, IntCase{BigDouble(3.5), 4, 4},
                      IntCase{BigDouble(-2.5), -2, -2}, IntCase{BigDouble(2.4), 2, 2},
                      IntCase{BigDouble(-0.4), 0, 0}, IntCase{BigDouble::ZERO, 0, 0},
                      IntCase{BigDouble(1e12), kIntMax, 999999995904},
                      IntCase{BigDouble(-1e12), kIntMin, -999999995904},
                      // 2147483647 becomes 2^31 in single precision.
                      IntCase{BigDouble(2147483647.0), kIntMax, 2147483648},
                      IntCase{BigDouble(-2147483648.0), kIntMin, -2147483648},
                      IntCase{BigDouble(123456789.0), 123456792, 123456792},
                      IntCase{BigDouble(1e19), kIntMax, kLongMax},
                      IntCase{BigDouble(-1e19), kIntMin, kLongMin},
                      IntCase{BigDouble(9223372036854775807.0), kIntMax, kLongMax},
                      IntCase{BigDouble::PositiveInfinity, kIntMax, kLongMax},
                      IntCase{BigDouble::NegativeInfinity, kIntMin, kLongMin},
                      IntCase{Raw(kNaN, 3), 0, 0}));

}  // namespace
}  // namespace delve
