// Decimal texts of doubles, floats and integers in the game's one culture.
#include "core/numbers/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace delve {
namespace {

const double kInf = std::numeric_limits<double>::infinity();
// NaN is unequal to itself, so tests that read it back must use std::isnan and not a comparison.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares the stored bytes, which tells 0.0 from -0.0 where == does not.
template <typename T>
bool SameBits(T a, T b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct DoubleTextCase {
    double value;
    const char* text;
};

void PrintTo(const DoubleTextCase& c, std::ostream* out) {
    *out << c.text;
}

// The fixture is empty: it gives its TEST_P a suite name of its own, so that one case type can be
// run through several formatters.
class FormatGeneralDoubleTest : public ::testing::TestWithParam<DoubleTextCase> {};

TEST_P(FormatGeneralDoubleTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(NumberFormat::FormatGeneral(GetParam().value), GetParam().text);
}

// Plain notation holds for decimal exponents from -4 to 14: 1e14 and 0.0001 are written out, 1e15
// and 0.00001 are not. The notation is chosen after rounding, so 999999999999999.9 becomes 10^15
// first and then "1E+15". Exponents carry a sign and at least two digits. Trailing zeros are
// dropped, which turns 0.1 + 0.2 into "0.3", and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatGeneralDoubleTest,
    ::testing::Values(DoubleTextCase{0.0, "0"}, DoubleTextCase{-0.0, "0"},
                      DoubleTextCase{1500.0, "1500"}, DoubleTextCase{-123.456, "-123.456"},
                      DoubleTextCase{1.5e20, "1.5E+20"}, DoubleTextCase{2.5e-7, "2.5E-07"},
                      DoubleTextCase{1e15, "1E+15"}, DoubleTextCase{1e14, "100000000000000"},
                      DoubleTextCase{123456789012345.0, "123456789012345"},
                      DoubleTextCase{1234567890123456.0, "1.23456789012346E+15"},
                      DoubleTextCase{0.0001, "0.0001"}, DoubleTextCase{0.00001, "1E-05"},
                      DoubleTextCase{0.00012345, "0.00012345"},
                      DoubleTextCase{1.0 / 3.0, "0.333333333333333"},
                      DoubleTextCase{0.1 + 0.2, "0.3"},
                      // Rounding to 15 digits can carry into the notation switch.
                      DoubleTextCase{999999999999999.9, "1E+15"},
                      DoubleTextCase{1.23456789012345678e40, "1.23456789012346E+40"},
                      DoubleTextCase{-9.87654321e120, "-9.87654321E+120"},
                      DoubleTextCase{1e300, "1E+300"}, DoubleTextCase{1e-300, "1E-300"},
                      DoubleTextCase{5e-324, "4.94065645841247E-324"},
                      DoubleTextCase{kInf, "Infinity"}, DoubleTextCase{-kInf, "-Infinity"},
                      DoubleTextCase{kNaN, "NaN"}));

struct FloatTextCase {
    float value;
    const char* text;
};

void PrintTo(const FloatTextCase& c, std::ostream* out) {
    *out << c.text;
}

class FormatGeneralFloatTest : public ::testing::TestWithParam<FloatTextCase> {};

// The float overload must be the one called: widened to double, 0.1f would be written as
// 0.100000001490116.
TEST_P(FormatGeneralFloatTest, WritesSevenSignificantDigits) {
    EXPECT_EQ(NumberFormat::FormatGeneral(GetParam().value), GetParam().text);
}

// The switch to an exponent moves with the digit count: 1234567 still fits seven digits, 1e7 does
// not. 16777216 has eight digits and is therefore rounded to 1.677722E+07, which no longer names
// the same float.
INSTANTIATE_TEST_SUITE_P(Cases, FormatGeneralFloatTest,
                         ::testing::Values(FloatTextCase{0.1f, "0.1"}, FloatTextCase{2.5f, "2.5"},
                                           FloatTextCase{1e7f, "1E+07"},
                                           FloatTextCase{1234567.0f, "1234567"},
                                           FloatTextCase{16777216.0f, "1.677722E+07"},
                                           FloatTextCase{1.0f / 3.0f, "0.3333333"},
                                           FloatTextCase{-0.00001f, "-1E-05"},
                                           FloatTextCase{3.4028235e38f, "3.402823E+38"}));

class FormatRoundTripDoubleTest : public ::testing::TestWithParam<DoubleTextCase> {};

TEST_P(FormatRoundTripDoubleTest, AddsDigitsOnlyWhenNeeded) {
    EXPECT_EQ(NumberFormat::FormatRoundTrip(GetParam().value), GetParam().text);
}

// Fifteen digits are used if they read back as the same double, otherwise seventeen; sixteen are
// not tried. So 1/3 ends in ...331, although sixteen digits would be enough to identify it. The
// plain notation reaches further with the longer text: 10000000000000002 is written out, while
// 1e23, for which fifteen digits are enough, keeps its exponent.
INSTANTIATE_TEST_SUITE_P(Cases, FormatRoundTripDoubleTest,
                         ::testing::Values(DoubleTextCase{0.1, "0.1"},
                                           DoubleTextCase{1.5e20, "1.5E+20"},
                                           DoubleTextCase{0.1 + 0.2, "0.30000000000000004"},
                                           DoubleTextCase{1.0 / 3.0, "0.33333333333333331"},
                                           DoubleTextCase{999999999999999.9, "999999999999999.88"},
                                           DoubleTextCase{10000000000000002.0, "10000000000000002"},
                                           DoubleTextCase{1e23, "1E+23"},
                                           DoubleTextCase{kInf, "Infinity"},
                                           DoubleTextCase{kNaN, "NaN"}));

TEST(NumberFormatRoundTrip, EveryDoubleAndFloatReadsBackBitForBit) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double value;
        // Random bits, rather than random values, spread the cases over the whole exponent range,
        // with subnormals among them.
        std::memcpy(&value, &bits, sizeof value);
        // NaN and the infinities are left out because a text cannot carry the payload bits of a
        // NaN. The float half of this round is skipped too.
        if (!std::isfinite(value)) continue;
        const std::string text = NumberFormat::FormatRoundTrip(value);
        const std::optional<double> back = NumberFormat::ParseDouble(text);
        // An ASSERT, since the next line dereferences the result and must not be reached without a
        // value.
        ASSERT_TRUE(back.has_value()) << text;
        // Both zeros are written "0", so the sign of -0.0 is lost and positive zero is the
        // expected bit pattern. The comparison with 0.0 is true for both.
        ASSERT_TRUE(SameBits(*back, value == 0.0 ? 0.0 : value)) << text;

        // The low half of the same random word serves as the bits of a float.
        const auto floatBits = static_cast<std::uint32_t>(bits);
        float single;
        std::memcpy(&single, &floatBits, sizeof single);
        if (!std::isfinite(single)) continue;
        const std::string floatText = NumberFormat::FormatRoundTrip(single);
        const std::optional<float> floatBack = NumberFormat::ParseFloat(floatText);
        ASSERT_TRUE(floatBack.has_value()) << floatText;
        ASSERT_TRUE(SameBits(*floatBack, single == 0.0f ? 0.0f : single)) << floatText;
    }
}

TEST(NumberFormatRoundTrip, FloatsUseNineDigitsWhenSevenDoNotReadBack) {
    EXPECT_EQ(NumberFormat::FormatRoundTrip(0.1f), "0.1");
    // Seven digits would read back as 16777220, a different float. Nine digits are enough for any
    // float, and the unused ones are not padded with zeros.
    EXPECT_EQ(NumberFormat::FormatRoundTrip(16777216.0f), "16777216");
    EXPECT_EQ(NumberFormat::FormatRoundTrip(1.0f / 3.0f), "0.333333343");
    EXPECT_EQ(NumberFormat::FormatRoundTrip(3.4028235e38f), "3.40282347E+38");
}

// Fixed patterns: the value is first cut to 15 (7) significant digits, then rounded again at
// the last decimal, midpoints away from zero.
class TwoDecimalsTest : public ::testing::TestWithParam<DoubleTextCase> {};

TEST_P(TwoDecimalsTest, WritesAtMostTwoDecimals) {
    EXPECT_EQ(NumberFormat::FormatUpToTwoDecimals(GetParam().value), GetParam().text);
}

// Trailing zeros and a bare point are dropped: 2.499 rounds to 2.50 and is written "2.5". A value
// that rounds to zero loses its minus. Large values never switch to an exponent; digits past the
// fifteenth become zeros, as in 123456789012346000. Unlike the short texts of BigString, midpoints
// do not go to even: 0.125 gives 0.13.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoDecimalsTest,
    ::testing::Values(DoubleTextCase{2.5, "2.5"}, DoubleTextCase{2.499, "2.5"},
                      DoubleTextCase{3.0, "3"}, DoubleTextCase{0.001, "0"},
                      DoubleTextCase{-0.001, "0"}, DoubleTextCase{0.125, "0.13"},
                      DoubleTextCase{-2.345, "-2.35"},
                      // 1.005 is 1.00499999999999989... in binary; its 15 digits end in 5.
                      DoubleTextCase{1.005, "1.01"}, DoubleTextCase{0.995, "1"},
                      DoubleTextCase{9.999, "10"}, DoubleTextCase{0.05, "0.05"},
                      DoubleTextCase{0.0, "0"}, DoubleTextCase{1234567.891, "1234567.89"},
                      DoubleTextCase{1e20, "100000000000000000000"},
                      DoubleTextCase{1.23456789012345678e17, "123456789012346000"},
                      DoubleTextCase{kInf, "Infinity"}, DoubleTextCase{kNaN, "NaN"}));

class OneDecimalTest : public ::testing::TestWithParam<DoubleTextCase> {};

TEST_P(OneDecimalTest, WritesExactlyOneDecimal) {
    EXPECT_EQ(NumberFormat::FormatOneDecimal(GetParam().value), GetParam().text);
}

// The decimal stays even when it is zero, so 2 is "2.0" and 9.96 carries over to "10.0". -2.25 is
// an exact midpoint and moves away from zero to -2.3, while -0.04 rounds to zero and is written
// without a sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneDecimalTest,
    ::testing::Values(DoubleTextCase{2.0, "2.0"}, DoubleTextCase{2.45, "2.5"},
                      DoubleTextCase{0.05, "0.1"}, DoubleTextCase{-0.04, "0.0"},
                      DoubleTextCase{-2.25, "-2.3"}, DoubleTextCase{0.0, "0.0"},
                      DoubleTextCase{123456.78, "123456.8"}, DoubleTextCase{9.96, "10.0"},
                      DoubleTextCase{-kInf, "-Infinity"}));

TEST(NumberFormatFixed, FloatsRoundFromSevenDigits) {
    // 2.0049999f is 2.00499987602...; seven digits make it 2.005000.
    EXPECT_EQ(NumberFormat::FormatUpToTwoDecimals(2.0049999f), "2.01");
    // The same number as a double keeps fifteen digits, 2.00499987602234, and so rounds down to
    // 2.00. Widening a float before formatting can therefore change the text.
    EXPECT_EQ(NumberFormat::FormatUpToTwoDecimals(static_cast<double>(2.0049999f)), "2");
    EXPECT_EQ(NumberFormat::FormatOneDecimal(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::FormatFixed(2.0049999f, 2), "2.01");
}

// Zeros are kept up to the requested count, in contrast to the two-decimal form.
TEST(NumberFormatFixed, WritesExactlyTheDecimalsAsked) {
    EXPECT_EQ(NumberFormat::FormatFixed(1.5, 3), "1.500");
    EXPECT_EQ(NumberFormat::FormatFixed(2.5, 0), "3");
    EXPECT_EQ(NumberFormat::FormatFixed(-2.5, 0), "-3");
    EXPECT_EQ(NumberFormat::FormatFixed(0.4, 0), "0");
    EXPECT_EQ(NumberFormat::FormatFixed(0.0004, 3), "0.000");
    EXPECT_EQ(NumberFormat::FormatFixed(0.0005, 3), "0.001");
    EXPECT_EQ(NumberFormat::FormatFixed(1.2345, 3), "1.235");
    EXPECT_EQ(NumberFormat::FormatFixed(9.9996, 3), "10.000");
    // A negative count is treated as 0 decimals, and 1.5 then rounds away from zero to 2.
    EXPECT_EQ(NumberFormat::FormatFixed(1.5, -2), "2");
    EXPECT_EQ(NumberFormat::FormatFixed(kNaN, 2), "NaN");
}

// Parsing --------------------------------------------------------------------------------------

struct ParseCase {
    const char* text;
    double value;
};

// The quotes make blanks at the ends visible, as in " NaN ".
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseDoubleTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDoubleTest, ReadsBritishDecimalTexts) {
    const std::optional<double> value = NumberFormat::ParseDouble(GetParam().text);
    ASSERT_TRUE(value.has_value());
    // Without this branch the NaN cases would fail even when parsed correctly.
    if (std::isnan(GetParam().value)) {
        EXPECT_TRUE(std::isnan(*value));
    } else {
        // The comparison is exact, so the parser has to return the same double that the compiler
        // makes of the literal.
        EXPECT_EQ(*value, GetParam().value);
    }
}

// Commas are skipped between or after the digits of the whole part, without a check of group
// sizes, so "1,5" is 15 and not 1.5. Digits may be missing on one side of the point, but not on
// both. Too small a number becomes 0, and a zero mantissa stays 0 however large its exponent is.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDoubleTest,
    ::testing::Values(ParseCase{"1500", 1500.0}, ParseCase{"1,500", 1500.0}, ParseCase{"1,5", 15.0},
                      ParseCase{"1,,5", 15.0}, ParseCase{"1,", 1.0}, ParseCase{" -1.5e3 ", -1500.0},
                      ParseCase{"+.5", 0.5}, ParseCase{"5.", 5.0}, ParseCase{"5.e2", 500.0},
                      ParseCase{"1.5E3", 1500.0}, ParseCase{"1.5e+3", 1500.0},
                      ParseCase{"\t42\n", 42.0}, ParseCase{"0.1", 0.1}, ParseCase{"007", 7.0},
                      ParseCase{"2.2250738585072014e-308", 2.2250738585072014e-308},
                      ParseCase{"1.7976931348623157e308", 1.7976931348623157e308},
                      ParseCase{"1e-400", 0.0}, ParseCase{"0e99999999999999999999", 0.0},
                      ParseCase{"Infinity", kInf}, ParseCase{"-Infinity", -kInf},
                      ParseCase{"+Infinity", kInf}, ParseCase{" NaN ", kNaN},
                      ParseCase{"+NaN", kNaN}));

class ParseDoubleRejectTest : public ::testing::TestWithParam<const char*> {};

// Both parsers must refuse the same texts, so a change to the accepted grammar has to hold for
// both.
TEST_P(ParseDoubleRejectTest, GivesNoValue) {
    EXPECT_FALSE(NumberFormat::ParseDouble(GetParam()).has_value());
    EXPECT_FALSE(NumberFormat::ParseFloat(GetParam()).has_value());
}

// A comma is refused before the first digit and after the point. Numbers too large for a double
// give no value; infinity comes just from its exact, case-sensitive name. NaN takes a plus but not
// a minus. The no-break space bytes are not blanks here, and their literal is split because the 5
// would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, ParseDoubleRejectTest,
                         ::testing::Values("", " ", ".", "-", "+", "1e", "1e+", "E5", "e5", ",5",
                                           "1.5,0", "1..5", "1.5.", "1 5", "- 5", "--5", "+-5",
                                           "5-", "0x10", "inf", "nan", "-NaN", "infinity",
                                           "Infinity5", "1e400", "-1e400", "1,5e999", "12a",
                                           "1\xC2\xA0"
                                           "5"));

TEST(NumberFormatParseDouble, TakesTheNearestDoubleOfLongTexts) {
    // Far more digits than a double can hold: the parser must take a text of any such length and
    // still round to the nearest value.
    const std::string digits = "0." + std::string(400, '3');
    // An empty optional compares unequal to a number, so a refused text fails the check without
    // being dereferenced.
    EXPECT_EQ(NumberFormat::ParseDouble(digits), 1.0 / 3.0);
    EXPECT_EQ(NumberFormat::ParseDouble("123,456,789.25"), 123456789.25);
}

TEST(NumberFormatParseFloat, RoundsThroughDouble) {
    EXPECT_EQ(NumberFormat::ParseFloat("1,5"), 15.0f);
    EXPECT_EQ(NumberFormat::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(NumberFormat::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    // This fits a double but not a float. The result is no value, not infinity.
    EXPECT_FALSE(NumberFormat::ParseFloat("3.5e38").has_value());
    // Underflow in the step to float gives zero and is not an error.
    EXPECT_EQ(NumberFormat::ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(NumberFormat::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    // Just below the midpoint 1 + 3 * 2^-24: the double is the midpoint itself, and the float
    // then rounds to even, one step above the correctly rounded float.
    const float upper = std::nextafter(std::nextafter(1.0f, 2.0f), 2.0f);
    // The neighbours are 1 + 2^-23, with an odd last bit, and 1 + 2^-22, with an even one. A
    // direct conversion from text to float would give the lower one and fail here.
    EXPECT_EQ(NumberFormat::ParseFloat("1.0000001788139343261718749"), upper);
}

// Both expectations are 64 bits wide, so one empty constant serves both columns. An empty optional
// means that the text must be refused.
struct IntegerCase {
    const char* text;
    std::optional<std::int64_t> asInt;
    std::optional<std::int64_t> asLong;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsSignedDecimalDigitsOnly) {
    const IntegerCase& c = GetParam();
    const std::optional<std::int32_t> asInt = NumberFormat::ParseInt(c.text);
    const std::optional<std::int64_t> asLong = NumberFormat::ParseLong(c.text);
    EXPECT_EQ(asInt.has_value(), c.asInt.has_value());
    // A mismatch of presence has already been reported above; this guard just keeps an empty
    // optional from being dereferenced.
    if (asInt && c.asInt) {
        EXPECT_EQ(*asInt, *c.asInt);
    }
    // Optionals compare as a whole: two empty ones are equal, and an empty one never equals a
    // value.
    EXPECT_EQ(asLong, c.asLong);
}

// Built without an argument, so it holds nothing.
const std::optional<std::int64_t> kNone;

// Values out of range are refused, not wrapped or clamped: 2147483648 is the first that ParseInt
// rejects and ParseLong still takes. The lowest values need care, since their magnitude is one
// more than the largest positive number and cannot be read as positive and then negated. The
// 64-bit minimum comes from numeric_limits because a literal would be a minus applied to a number
// out of range. Commas, points and exponents, which ParseDouble accepts, are refused here.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntegerTest,
    ::testing::Values(
        IntegerCase{"42", 42, 42}, IntegerCase{" -7 ", -7, -7}, IntegerCase{"+7", 7, 7},
        IntegerCase{"007", 7, 7}, IntegerCase{"2147483647", 2147483647, 2147483647},
        IntegerCase{"-2147483648", -2147483648LL, -2147483648LL},
        IntegerCase{"2147483648", kNone, 2147483648LL},
        IntegerCase{"-2147483649", kNone, -2147483649LL},
        IntegerCase{"9223372036854775807", kNone, 9223372036854775807LL},
        IntegerCase{"-9223372036854775808", kNone, std::numeric_limits<std::int64_t>::min()},
        IntegerCase{"9223372036854775808", kNone, kNone},
        IntegerCase{"-9223372036854775809", kNone, kNone},
        IntegerCase{"99999999999999999999", kNone, kNone}, IntegerCase{"12.5", kNone, kNone},
        IntegerCase{"1,000", kNone, kNone}, IntegerCase{"1e3", kNone, kNone},
        IntegerCase{"", kNone, kNone}, IntegerCase{"+", kNone, kNone},
        IntegerCase{"-", kNone, kNone}, IntegerCase{" 1 2", kNone, kNone},
        IntegerCase{"--1", kNone, kNone}, IntegerCase{"0x1F", kNone, kNone}));

}  // namespace
}  // namespace delve
