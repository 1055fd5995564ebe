// Which UTC days are tournament days: the weekdays of the setting (exact English names), the
// distance to the closest one and the runner-up that another device's running tournament
// leaves, and the countdown to 00:00:00 UTC of that day.
#include "online/tournament/TournamentSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delve {
namespace {

constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kDay = TournamentSchedule::kTicksPerDay;
// 2024-01-01T00:00:00Z, a Monday.
constexpr std::int64_t kMonday = 638'396'640'000'000'000;

enum Weekday { Sun, Mon, Tue, Wed, Thu, Fri, Sat };

TEST(TournamentScheduleTest, WeekdaysOfUtcTimes) {
    EXPECT_EQ(TournamentSchedule::WeekdayOf(0), Mon);  // 0001-01-01
    EXPECT_EQ(TournamentSchedule::WeekdayOf(kMonday), Mon);
    EXPECT_EQ(TournamentSchedule::WeekdayOf(kMonday - 1), Sun);
    EXPECT_EQ(TournamentSchedule::WeekdayOf(kMonday + 3 * kDay + kDay - 1), Thu);
    EXPECT_EQ(TournamentSchedule::WeekdayOf(kMonday + 5 * kDay), Sat);
}

TEST(TournamentScheduleTest, TheClosestDayOverWeekdaysAndSettings) {
    const std::vector<std::string> defaults{"Wednesday", "Saturday"};
    struct Case {
        std::vector<std::string> days;
        int today;
        bool skipToday;
        std::int32_t closest;
    };
    const std::int32_t none = TournamentSchedule::kNoDay;
    const Case cases[] = {
        // The default days on each weekday.
        {defaults, Sun, false, 3}, {defaults, Mon, false, 2}, {defaults, Tue, false, 1},
        {defaults, Wed, false, 0}, {defaults, Thu, false, 2}, {defaults, Fri, false, 1},
        {defaults, Sat, false, 0},
        // Another device's tournament still runs: the runner-up, whatever the order of names.
        {defaults, Wed, true, 3}, {{"Saturday", "Wednesday"}, Wed, true, 3},
        {defaults, Thu, true, 6}, {defaults, Sat, true, 4},
        // A day listed twice counts once: the runner-up is that day a week later.
        {{"Saturday", "Saturday"}, Sat, true, 7}, {{"Saturday", "Saturday"}, Thu, false, 2},
        {{"Monday"}, Mon, true, 7},
        // Names must be exact.
        {{"saturday", "Wednesday"}, Sat, false, 4}, {{"Sat", " Saturday"}, Sat, false, none},
        {{}, Mon, false, none}, {{"Funday"}, Mon, true, none},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const std::string& d : c.days) label += d + ",";
        EXPECT_EQ(TournamentSchedule::ClosestDay(c.days, c.today, c.skipToday), c.closest)
            << label << " today " << c.today << " skip " << c.skipToday;
    }
}

TEST(TournamentScheduleTest, TheCountdownReachesMidnightOfTheClosestDay) {
    const std::int64_t thursday = kMonday + 3 * kDay;
    struct Case {
        std::int64_t now;
        std::int32_t closest;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {thursday, 2, 2 * 86400},
        {thursday + 13 * 3600 * kSecond + 5 * kSecond, 2, 2 * 86400 - 13 * 3600 - 5},
        {thursday + kDay - kSecond, 1, 1},
        {thursday + kDay - 1, 1, 0},  // under a second: truncated
        {thursday + 5 * kSecond, 0, 0},
        {thursday, TournamentSchedule::kNoDay, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentSchedule::SecondsTill(c.now, c.closest), c.seconds) << c.now;
    }
}

}  // namespace
}  // namespace delve
