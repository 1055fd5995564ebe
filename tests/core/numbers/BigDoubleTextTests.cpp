// The scientific and orderable texts of BigDouble: what saves, tables and settings hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/numbers/BigDouble.h"

namespace delve {
namespace {

// These are the ends of the exponent range, which is that of a signed 64-bit integer. Infinity
// carries kMax as its exponent and zero is written with kMin, so the finite cases near the edges
// mostly use kMax - 1 and kMin + 1.
constexpr std::int64_t kMin = BigDouble::kMinExponent;
constexpr std::int64_t kMax = BigDouble::kMaxExponent;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Callers pass a mantissa whose size is already at least 1 and below 10, or NaN. Expected values
// that still need normalizing, such as 15.0 with exponent 2, go through BigDouble::create instead.
BigDouble Raw(double numerator, std::int64_t exponent) {
    return BigDouble(numerator, exponent);
}

::testing::AssertionResult SamePair(const BigDouble& actual, const BigDouble& expected) {
    // This is exact equality of both parts, with no tolerance. NaN never equals itself, so a NaN
    // result can't pass here and ReadsNaN checks its parts one by one.
    if (actual.Numerator() == expected.Numerator() && actual.Exponent() == expected.Exponent()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual)
                                         << ", expected " << ::testing::PrintToString(expected);
}

// The same value up to the fifteenth significant digit.
::testing::AssertionResult CloseTo(const BigDouble& actual, const BigDouble& expected) {
    // Zero and the infinities are settled here, before any arithmetic on the parts.
    if (actual == expected) return ::testing::AssertionSuccess();
    // Rounding can carry a mantissa into the next power of ten, so the exponents may differ by
    // one. With 1.0 and exponent 15 against 9.999999999999999 and exponent 14, the gap is 1 and
    // the scaled mantissa is 10.0, which is within tolerance.
    const std::int64_t gap = actual.Exponent() - expected.Exponent();
    // The finite check matters because an infinite expected mantissa would make the tolerance
    // infinite too, and a finite value with a nearby exponent would then pass.
    if (std::isfinite(expected.Numerator()) && gap >= -1 && gap <= 1) {
        const double scaled = actual.Numerator() * std::pow(10.0, static_cast<double>(gap));
        // Rounding to fifteen digits moves a mantissa of at least 1 by at most 5e-15, so a
        // relative limit of 1e-14 accepts that loss and little more.
        if (std::fabs(scaled - expected.Numerator()) <= 1e-14 * std::fabs(expected.Numerator())) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << "got " << ::testing::PrintToString(actual)
                                         << ", expected " << ::testing::PrintToString(expected);
}

// ToString ------------------------------------------------------------------------------------

struct TextCase {
    // One pair serves both directions: the writing tests turn value into text, the Parse test
    // turns text into value.
    BigDouble value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase. Failed cases are then named by their text instead of a dump of bytes.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.text;
}

class ToStringTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ToStringTest, WritesTheScientificText) {
    EXPECT_EQ(GetParam().value.ToString(), GetParam().text);
}

// The cases pin down fifteen significant digits (1.23456789012345678 ends in ...346) and an
// exponent of at least two digits, as in E-07. NaN shows that the form depends on the exponent:
// with 3 it is written bare, with 40 the exponent is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToStringTest,
    ::testing::Values(TextCase{BigDouble::ZERO, "0"}, TextCase{BigDouble(1500.0), "1500"},
                      TextCase{BigDouble(-2.5), "-2.5"}, TextCase{BigDouble(0.125), "0.125"},
                      TextCase{Raw(1.5, 20), "1.5E+20"}, TextCase{Raw(2.5, -7), "2.5E-07"},
                      TextCase{Raw(1.23456789012345678, 40), "1.23456789012346E+40"},
                      TextCase{Raw(1.0, 30), "1E+30"}, TextCase{Raw(1.0, 31), "1E+31"},
                      TextCase{Raw(1.0, -30), "1E-30"}, TextCase{Raw(5.0, -31), "5E-31"},
                      TextCase{Raw(1.5, 45), "1.5E+45"},
                      TextCase{Raw(-9.87654321, 120), "-9.87654321E+120"},
                      TextCase{Raw(2.0, -40), "2E-40"},
                      TextCase{Raw(1.0, kMax - 1), "1E+9223372036854775806"},
                      TextCase{Raw(-7.0, kMin + 1), "-7E-9223372036854775807"},
                      TextCase{BigDouble::PositiveInfinity, "InfinityE+9223372036854775807"},
                      TextCase{BigDouble::NegativeInfinity, "-InfinityE+9223372036854775807"},
                      TextCase{Raw(kNaN, 3), "NaN"}, TextCase{Raw(kNaN, 40), "NaNE+40"}));

// The argument is the first exponent size written scientifically. With 3, exponents -2 to 2 give
// plain text and -3 and 3 do not; with 0 even exponent 0 is written out. Exponents here are not
// padded to two digits. The smallest int has no positive counterpart in int, and it must act like
// 0.
TEST(BigDoubleToString, StartingExponentSetsThePlainRange) {
    EXPECT_EQ(Raw(1.5, 2).ToString(3), "150");
    EXPECT_EQ(Raw(1.5, 3).ToString(3), "1.5E+3");
    EXPECT_EQ(Raw(1.5, -3).ToString(3), "1.5E-3");
    EXPECT_EQ(Raw(1.5, -2).ToString(3), "0.015");
    EXPECT_EQ(Raw(1.5, 0).ToString(0), "1.5E+0");
    EXPECT_EQ(Raw(1.5, 0).ToString(std::numeric_limits<int>::min()), "1.5E+0");
}

// Parse ---------------------------------------------------------------------------------------

class ParseTest : public ::testing::TestWithParam<TextCase> {};

// Parse and TryParse must give the same exact pair, so a change to one can't drift from the other.
TEST_P(ParseTest, ReadsTheScientificText) {
    EXPECT_TRUE(SamePair(BigDouble::Parse(GetParam().text), GetParam().value));
    const std::optional<BigDouble> tried = BigDouble::TryParse(GetParam().text);
    ASSERT_TRUE(tried.has_value());
    EXPECT_TRUE(SamePair(*tried, GetParam().value));
}

// Only a capital E separates mantissa and exponent; a small e belongs to the mantissa. So "1e2E3"
// is mantissa 100 with exponent 3, normalized to 1 and 5. Commas may group the mantissa's digits,
// spaces may surround both parts, and a zero mantissa drops its exponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseTest,
    ::testing::Values(TextCase{Raw(1.5, 3), "1,500"}, TextCase{Raw(1.5, 3), "1500"},
                      TextCase{Raw(2.5, -7), "2.5E-7"}, TextCase{Raw(2.5, -7), "2.5E-07"},
                      TextCase{BigDouble::ZERO, "0"}, TextCase{BigDouble::ZERO, "-0"},
                      TextCase{BigDouble::ZERO, "0E+45"}, TextCase{Raw(1.5, 45), "1.5E+45"},
                      TextCase{Raw(1.5, 45), "1.5E45"}, TextCase{Raw(1.5, 45), " 1.5 E 45 "},
                      TextCase{BigDouble::create(15.0, 2), "15E2"},
                      TextCase{BigDouble::create(100000.0, 0), "1e5"},
                      TextCase{BigDouble::create(100.0, 3), "1e2E3"},
                      TextCase{Raw(-9.87654321, 120), "-9.87654321E+120"},
                      TextCase{Raw(1.0, kMax - 1), "1E+9223372036854775806"},
                      TextCase{Raw(1.0, kMin), "1E-9223372036854775808"},
                      TextCase{BigDouble::PositiveInfinity, "InfinityE+9223372036854775807"},
                      TextCase{BigDouble::NegativeInfinity, "-InfinityE+9223372036854775807"},
                      TextCase{BigDouble::PositiveInfinity, "Infinity"}));

// Without an exponent in the text, NaN gets exponent 0, whereas a bare "Infinity" gets the full
// infinity pair.
TEST(BigDoubleParse, ReadsNaN) {
    const BigDouble value = BigDouble::Parse("NaN");
    EXPECT_TRUE(std::isnan(value.Numerator()));
    EXPECT_EQ(value.Exponent(), 0);
}

class ParseRejectTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseRejectTest, RaisesAnErrorAndTryParseGivesNothing) {
    EXPECT_THROW(static_cast<void>(BigDouble::Parse(GetParam())), std::invalid_argument);
    EXPECT_FALSE(BigDouble::TryParse(GetParam()).has_value());
}

// Among these are an empty part on either side of E, a fractional or comma-grouped exponent, a
// second E, and "1e400", which is too large for a double. The two 19-digit exponents lie one step
// outside the 64-bit range at each end. "infinity" fails because the word is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Cases, ParseRejectTest,
                         ::testing::Values("", " ", "E5", "1.5E", "1.5E+", "abc", "1.5x", "1.5E4.5",
                                           "1.5E3E4", "1.5E1,000", "1e400",
                                           "1.5E+9223372036854775808", "1.5E-9223372036854775809",
                                           "1.5E99999999999999999999", "infinity", "E"));

TEST(BigDoubleParse, ErrorMessageShowsTheTextCut) {
    const std::string text(500, 'x');
    try {
        static_cast<void>(BigDouble::Parse(text));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        // The quote followed by the first characters proves that the message quotes the start of
        // the input; the size limit below proves that the 500 characters are not all copied.
        EXPECT_NE(message.find("\"xxxx"), std::string::npos) << message;
        EXPECT_LT(message.size(), 120u) << message;
    }
}

// Writing keeps fifteen digits, so the values are compared with CloseTo and not SamePair. For
// 9.999999999999999 with exponent 14 the text rounds up to the next power of ten. NaN is left out
// because it would fail every comparison.
TEST(BigDoubleParse, EveryWrittenTextReadsBack) {
    std::vector<BigDouble> values = {
        BigDouble::ZERO,    BigDouble::PositiveInfinity,  BigDouble::NegativeInfinity,
        Raw(1.0, 30),       Raw(9.99999999999999, 30),    Raw(1.0, 31),
        Raw(-5.0, -31),     Raw(1.23456789012345678, 40), Raw(9.999999999999999, 14),
        Raw(1.0, kMax - 1), Raw(-1.0, kMin + 1)};
    // The fixed seed makes the engine repeat its sequence, so a failure can be reproduced.
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<std::int64_t> exponent(-60, 60);
    // The narrow range covers both plain and scientific texts, while this one reaches exponents of
    // up to 19 digits and stays inside the 64-bit limits.
    std::uniform_int_distribution<std::int64_t> wideExponent(-4'000'000'000'000'000'000,
                                                             4'000'000'000'000'000'000);
    for (int i = 0; i < 3000; ++i) {
        const double sign = i % 2 == 0 ? 1.0 : -1.0;
        values.push_back(Raw(sign * mantissa(random), exponent(random)));
        values.push_back(Raw(sign * mantissa(random), wideExponent(random)));
    }
    for (const BigDouble& value : values) {
        const std::string text = value.ToString();
        const BigDouble back = BigDouble::Parse(text);
        ASSERT_TRUE(CloseTo(back, value)) << text;
    }
}

// Orderable text -------------------------------------------------------------------------------

class ToStringOrderableTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ToStringOrderableTest, WritesPaddedExponentAndThreeDecimals) {
    EXPECT_EQ(GetParam().value.ToStringOrderable(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToStringOrderableTest,
    ::testing::Values(TextCase{Raw(1.5, 3), "000000003\u018E1.500"},
                      TextCase{Raw(-1.5, -5), "-000000005\u018E-1.500"},
                      // 1.2345 is 1.23449999... in binary; its 15 digits round up at the third.
                      TextCase{Raw(1.2345, 1234567890), "1234567890\u018E1.235"},
                      TextCase{Raw(9.9994, 3), "000000003\u018E9.999"},
                      // Rounding up to 10.000 is carried into the exponent, so the text still
                      // sorts above 2.000 of the same exponent.
                      TextCase{Raw(9.9996, 3), "000000004\u018E1.000"},
                      TextCase{Raw(-9.9996, 3), "000000004\u018E-1.000"},
                      TextCase{BigDouble::ZERO, "-9223372036854775808\u018E0.000"},
                      TextCase{BigDouble::PositiveInfinity, "9223372036854775807\u018EInfinity"},
                      TextCase{Raw(9.9999, kMax), "9223372036854775807\u018E10.000"}));

// The order is tested for positive values with exponents from 0 to 999,999,999. Within nine digits
// the padding makes byte order match numeric order: 000000008 sorts before 000000010, while a bare
// 8 would sort after 10.
TEST(BigDoubleOrderable, TextsSortLikeTheValues) {
    std::vector<BigDouble> values = {Raw(1.0, 0),   Raw(9.9996, 3),       Raw(1.0, 4),
                                     Raw(2.0, 3),   Raw(9.9994, 3),       Raw(9.99, 8),
                                     Raw(1.001, 9), Raw(5.0, 999'999'999)};
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<std::int64_t> exponent(0, 999'999'999);
    // Two thousand values over 21 exponents make many share an exponent, so the mantissa decides
    // their order.
    std::uniform_int_distribution<std::int64_t> smallExponent(0, 20);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(Raw(mantissa(random), exponent(random)));
        values.push_back(Raw(mantissa(random), smallExponent(random)));
    }
    std::sort(values.begin(), values.end(),
              [](const BigDouble& a, const BigDouble& b) { return a < b; });
    for (std::size_t i = 1; i < values.size(); ++i) {
        // Equal texts are allowed, since different values can round to the same one: 9.9996 with
        // exponent 3 and 1.0 with exponent 4 both give 1.000 with exponent 4.
        ASSERT_LE(values[i - 1].ToStringOrderable(), values[i].ToStringOrderable())
            << ::testing::PrintToString(values[i - 1]) << " "
            << ::testing::PrintToString(values[i]);
    }
}

// Reading is looser than writing: the exponent needs no padding, text after a second separator is
// ignored, and a mantissa of 15 with exponent 3 is normalized to 1.5 and 4. What rounding dropped
// does not come back, so 1.2345 returns as 1.235.
TEST(BigDoubleOrderable, ReadsBackToThreeDecimals) {
    EXPECT_TRUE(SamePair(BigDouble::ParseOrderable("000000003\u018E1.500"), Raw(1.5, 3)));
    EXPECT_TRUE(SamePair(BigDouble::ParseOrderable("-000000005\u018E-1.500"), Raw(-1.5, -5)));
    EXPECT_TRUE(SamePair(BigDouble::ParseOrderable("7\u018E2.5\u018Eignored"), Raw(2.5, 7)));
    EXPECT_TRUE(SamePair(BigDouble::ParseOrderable("3\u018E15"), Raw(1.5, 4)));
    EXPECT_TRUE(
        SamePair(BigDouble::ParseOrderable(BigDouble::ZERO.ToStringOrderable()), BigDouble::ZERO));
    EXPECT_TRUE(SamePair(BigDouble::ParseOrderable(BigDouble::PositiveInfinity.ToStringOrderable()),
                         BigDouble::PositiveInfinity));
    EXPECT_TRUE(
        SamePair(BigDouble::ParseOrderable(Raw(1.2345, 17).ToStringOrderable()), Raw(1.235, 17)));
    EXPECT_TRUE(
        SamePair(BigDouble::ParseOrderable(Raw(9.9996, 3).ToStringOrderable()), Raw(1.0, 4)));
    EXPECT_TRUE(
        SamePair(BigDouble::ParseOrderable(Raw(-4.5, -12).ToStringOrderable()), Raw(-4.5, -12)));
}

class ParseOrderableRejectTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseOrderableRejectTest, RaisesAnError) {
    EXPECT_THROW(static_cast<void>(BigDouble::ParseOrderable(GetParam())), std::invalid_argument);
    EXPECT_FALSE(BigDouble::TryParseOrderable(GetParam()).has_value());
}

// Both fields must be present and numeric, the exponent must be a whole number within 64 bits, and
// a plain E does not count as the separator.
INSTANTIATE_TEST_SUITE_P(Cases, ParseOrderableRejectTest,
                         ::testing::Values("000000003", "", "\u018E1.5", "3\u018E", "abc\u018E1.5",
                                           "3\u018Ex", "1.5\u018E1.5", "3E1.500",
                                           "99999999999999999999\u018E1.5"));

}  // namespace
}  // namespace delve
