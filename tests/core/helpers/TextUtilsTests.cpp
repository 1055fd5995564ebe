/*
 * Runs one table of durations through the three formatters, then tries the two ends of the 64-bit
 * range.
 */
#include "core/helpers/TextUtils.h"

#include <gtest/gtest.h>

namespace delve {
namespace {

// For 90000 seconds the columns are "25h 0m 0s ", "25h 0m " and "1d 1h ": the second drops seconds
// from one hour up, the third also turns to days from one day up. Each piece brings its own
// trailing space.
struct Case {
    std::int64_t secs;
    const char* full;
    const char* shortText;
    const char* withDays;
};

TEST(TextUtilsTests, FormatsDurationsPieceByPiece) {
    const Case cases[] = {
        {0, "0s ", "0s ", "0s "},
        {59, "59s ", "59s ", "59s "},
        {60, "1m 0s ", "1m 0s ", "1m 0s "},
        {3599, "59m 59s ", "59m 59s ", "59m 59s "},
        {3600, "1h 0m 0s ", "1h 0m ", "1h 0m "},
        {3725, "1h 2m 5s ", "1h 2m ", "1h 2m "},
        {86399, "23h 59m 59s ", "23h 59m ", "23h 59m "},
        {90000, "25h 0m 0s ", "25h 0m ", "1d 1h "},
        {86400 * 3 + 125, "72h 2m 5s ", "72h 2m ", "3d 0h "},
        {-1, "0s ", "0s ", "0s "},
        {-3725, "0s ", "0s ", "0s "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtils::FormatSeconds(c.secs), c.full) << c.secs;
        EXPECT_EQ(TextUtils::FormatSecondsShort(c.secs), c.shortText) << c.secs;
        EXPECT_EQ(TextUtils::FormatSecondsShortWithDays(c.secs), c.withDays) << c.secs;
    }
}

TEST(TextUtilsTests, HandlesTheWidestDurations) {
    // The maximum is 106751991167300 whole days plus 55807 seconds, which holds 15 full hours.
    EXPECT_EQ(TextUtils::FormatSecondsShortWithDays(INT64_MAX), "106751991167300d 15h ");
    EXPECT_EQ(TextUtils::FormatSeconds(INT64_MIN), "0s ");
}

}  // namespace
}  // namespace delve
