// Numbers as analytics texts: decimal integers, "True"/"False", member names, and the general
// format of doubles (15 significant digits) and floats (7).
#include "services/analytics/AnalyticsText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "state/enums/SkillsEnum.h"

namespace delve {
namespace {

// Plain digits are used while the decimal exponent is from -4 to 14, and the exponent form outside
// that range, with a sign and at least two exponent digits. So 0.0001 stays plain and 0.00001 is
// "1E-05"; 999999999999999 stays plain and 1e15 is "1E+15".
TEST(AnalyticsTextTest, DoublesInTheGeneralFormatWithAtMostFifteenDigits) {
    struct Case {
        double value;
        std::string text;
    };
    // Rounding to 15 digits hides binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and
    // gives "0.3". Negative zero loses its sign.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345.6, "123456789012346"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsText::Of(c.value), c.text) << c.text;
}

TEST(AnalyticsTextTest, FloatsInTheGeneralFormatWithAtMostSevenDigits) {
    struct Case {
        float value;
        std::string text;
    };
    // The exponent form starts at 1e7 here: 1234567.8 rounds to the seven digits "1234568", while
    // 12345678 has eight and becomes "1.234568E+07". Note that lowest() is the most negative
    // float, but min() is the smallest positive normal one.
    const std::vector<Case> cases = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {60.12345f, "60.12345"},
        {1234567.8f, "1234568"},
        {12345678.0f, "1.234568E+07"},
        {0.00001f, "1E-05"},
        {std::numeric_limits<float>::lowest(), "-3.402823E+38"},
        {std::numeric_limits<float>::min(), "1.175494E-38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(AnalyticsText::Of(c.value), c.text) << c.text;
}

TEST(AnalyticsTextTest, IntegersBooleansAndEnumerations) {
    EXPECT_EQ(AnalyticsText::Of(0), "0");
    EXPECT_EQ(AnalyticsText::Of(-17), "-17");
    // This value has no positive counterpart in 64 bits, so a conversion that negates first would
    // overflow on it.
    EXPECT_EQ(AnalyticsText::Of(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(AnalyticsText::Of(true), "True");
    EXPECT_EQ(AnalyticsText::Of(false), "False");
    // An enumerator is sent as its member name, not as its number.
    EXPECT_EQ(AnalyticsText::Of(SkillsEnum::TapBoost), "TapBoost");
}

}  // namespace
}  // namespace delve
