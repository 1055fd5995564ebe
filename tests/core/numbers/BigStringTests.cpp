// The short number texts of counters, prices and rewards.
#include "core/numbers/BigString.h"

#include <gtest/gtest.h>

#include <limits>

namespace delve {
namespace {

// Builds the value from a mantissa and a power of ten, so Raw(1.5, 93) is 1.5 * 10^93 and cases
// can use exponents far past the range of a double.
BigDouble Raw(double numerator, std::int64_t exponent) {
    return BigDouble(numerator, exponent);
}

struct ShortCase {
    BigDouble value;
    int precision;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShortCase.
void PrintTo(const ShortCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.value) << " at " << c.precision;
}

class BigStringTest : public ::testing::TestWithParam<ShortCase> {};

TEST_P(BigStringTest, WritesTheShortText) {
    EXPECT_EQ(BigString::ToString(GetParam().value, GetParam().precision), GetParam().text);
}

// The exponent splits into a group of three and a remainder r, and from 10^3 on the text has
// precision - r decimals. 12345 is 1.2345 * 10^4: group 3 gives K, r = 1 moves the mantissa to
// 12.345, and 2 - 1 = 1 decimal gives 12.3K. Below 10^3 trailing zeros go, so 5 stays "5", while
// 10^12 keeps them in "1.00T". Halves of either sign give "0.0" without a minus, unlike ZERO,
// which gives "0".
INSTANTIATE_TEST_SUITE_P(
    PrecisionTwo, BigStringTest,
    ::testing::Values(
        ShortCase{BigDouble(5.0), 2, "5"}, ShortCase{BigDouble(1.25), 2, "1.25"},
        ShortCase{BigDouble(12.345), 2, "12.3"}, ShortCase{BigDouble(123.4), 2, "123"},
        ShortCase{BigDouble(1234.0), 2, "1.23K"}, ShortCase{BigDouble(12345.0), 2, "12.3K"},
        ShortCase{BigDouble(123456.0), 2, "123K"}, ShortCase{BigDouble(1.5e9), 2, "1.50B"},
        ShortCase{BigDouble(-1500.0), 2, "-1.50K"}, ShortCase{BigDouble(-5.0), 2, "-5"},
        ShortCase{BigDouble(10.0), 2, "10"}, ShortCase{BigDouble(0.5), 2, "0.0"},
        ShortCase{BigDouble(-0.5), 2, "0.0"}, ShortCase{BigDouble::ZERO, 2, "0"},
        ShortCase{BigDouble::PositiveInfinity, 2, "INF"},
        ShortCase{BigDouble::NegativeInfinity, 2, "-INF"}, ShortCase{Raw(1.5, 15), 2, "1.50aa"},
        ShortCase{Raw(1.0, 90), 2, "1.00zz"}, ShortCase{Raw(1.5, 93), 2, "1.50Aa+"},
        ShortCase{Raw(1.0, 93), 2, "1.00Aa+"}, ShortCase{Raw(1.0, 96), 2, "1.00Ab+"},
        ShortCase{Raw(1.0, 171), 2, "1.00Ba+"}, ShortCase{Raw(4.56, 95), 2, "456Aa+"},
        ShortCase{Raw(1.0, 12), 2, "1.00T"},
        // A mantissa that rounds up to 1000 stays in its group.
        ShortCase{Raw(9.99999, 5), 2, "1000K"}, ShortCase{Raw(9.999, 2), 2, "1000"},
        ShortCase{Raw(9.9999, 3), 2, "10.00K"},
        // Midpoints round to even: 112.5 hundredths give 1.12.
        ShortCase{Raw(1.125, 3), 2, "1.12K"}, ShortCase{Raw(1.135, 3), 2, "1.14K"},
        ShortCase{Raw(1.125, 0), 2, "1.12"}, ShortCase{Raw(2.5, 1), 2, "25"}));

// With precision 1, 123.45 has r = 2 and would get -1 decimals, which counts as 0. Midpoints go to
// even here too: 2.5 gives 2 and 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(
    OtherPrecisions, BigStringTest,
    ::testing::Values(ShortCase{Raw(1.234, 3), 3, "1.234K"},
                      ShortCase{Raw(1.23456, 4), 3, "12.35K"}, ShortCase{Raw(2.5, 0), 0, "2"},
                      ShortCase{Raw(3.5, 0), 0, "4"},
                      // Fewer decimals than none are none.
                      ShortCase{Raw(1.2345, 2), 1, "123"}, ShortCase{Raw(1.2345, 5), 0, "123K"},
                      // From 10^3 on the text has exactly precision - r decimals, also past the
                      // fifteen digits a double holds.
                      ShortCase{Raw(1.2345, 3), 30, "1.234500000000000000000000000000K"},
                      ShortCase{Raw(1.0, 4), 20, "10.0000000000000000000K"},
                      ShortCase{Raw(-1.5, 93), 16, "-1.5000000000000000Aa+"},
                      ShortCase{Raw(1.25, 0), 20, "1.25"}));

TEST(BigString, AbsurdPrecisionsGiveABoundedText) {
    const std::string text = BigString::ToString(Raw(1.5, 3), 100000);
    EXPECT_EQ(text.substr(0, 5), "1.500");
    EXPECT_EQ(text.back(), 'K');
    // With 300 decimals the text would be 303 characters: the leading 1, the point, the decimals
    // and the K.
    EXPECT_LE(text.size(), 310u);
}

TEST(BigString, PrecisionsAtTheEndsOfIntAreClampedWithoutOverflow) {
    // The remainder of the exponent is taken from the precision: near INT_MIN that must not wrap.
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    // Here r = 2, and INT_MIN - 2 does not fit an int.
    EXPECT_EQ(BigString::ToString(Raw(1.2345, 5), lowest), "123K");
    // Here r = 1, so the difference is exactly INT_MIN, the last one that still fits.
    EXPECT_EQ(BigString::ToString(Raw(1.2345, 4), lowest + 1), "12K");
    EXPECT_EQ(BigString::ToString(Raw(1.5, 3), highest), BigString::ToString(Raw(1.5, 3), 300));
}

TEST(BigString, ExtremeExponentsStillGiveASuffix) {
    const BigDouble value = Raw(9.9, BigDouble::kMaxExponent - 1);
    const std::string text = BigString::ToString(value, 2);
    EXPECT_EQ(text.back(), '+');
    // Four characters "9.90" mean two decimals, so this exponent must be a multiple of three; a
    // remainder of 1 would give "99.0".
    EXPECT_EQ(text.substr(0, 4), "9.90");
    // Cuts the four mantissa characters and the closing plus, which leaves just the letters.
    EXPECT_EQ(text.substr(4, text.size() - 5),
              BigString::doubleLetterCurrency(BigDouble::kMaxExponent - 1 -
                                              (BigDouble::kMaxExponent - 1) % 3));
}

// The suffix comes from the exponent alone: 4 lies in group 3, so even a NaN mantissa gets its K.
TEST(BigString, NaNIsWrittenAsNaN) {
    EXPECT_EQ(BigString::ToString(Raw(std::numeric_limits<double>::quiet_NaN(), 4), 2), "NaNK");
}

struct LetterCase {
    std::int64_t n;
    const char* suffix;
};

class DoubleLetterTest : public ::testing::TestWithParam<LetterCase> {};

TEST_P(DoubleLetterTest, CountsInLetters) {
    // n counts groups of three past the table: n = 26 asks for exponent 93 + 78 = 171.
    EXPECT_EQ(BigString::doubleLetterCurrency(BigString::maxExponent + 3 * GetParam().n),
              GetParam().suffix);
}

// The small letter is n % 26 and the capitals count n / 26 as A to Z, then AA, AB and so on. For
// 18927 the quotient is 727 and the remainder 25: the remainder gives z, and 727 is 26 + 676 + 25,
// which is AAZ.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleLetterTest,
                         ::testing::Values(LetterCase{0, "Aa"}, LetterCase{1, "Ab"},
                                           LetterCase{25, "Az"}, LetterCase{26, "Ba"},
                                           LetterCase{675, "Zz"}, LetterCase{676, "AAa"},
                                           LetterCase{677, "AAb"}, LetterCase{1351, "AZz"},
                                           LetterCase{1352, "BAa"}, LetterCase{18927, "AAZz"}));

TEST(BigString, DoubleLettersBelowTheTableStartAtAa) {
    EXPECT_EQ(BigString::doubleLetterCurrency(0), "Aa");
    // The smallest int64 minus 93 would overflow, so low exponents must be caught before a
    // difference is taken.
    EXPECT_EQ(BigString::doubleLetterCurrency(std::numeric_limits<std::int64_t>::min()), "Aa");
}

TEST(BigString, TableMatchesItsGroups) {
    EXPECT_EQ(BigString::names.size(), 31u);
    // The 31 names serve exponents 0, 3, ... 90, so 3 * 31 = 93 is the first exponent without a
    // name. Adding a name moves this bound and the start of the double letters.
    EXPECT_EQ(BigString::maxExponent, 93);
    EXPECT_EQ(BigString::names[5], "aa");
    EXPECT_EQ(BigString::names[30], "zz");
}

}  // namespace
}  // namespace delve
