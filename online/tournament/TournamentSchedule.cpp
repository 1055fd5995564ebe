/*
 * Turns weekday names and UTC ticks into a countdown to the next tournament day. WeekdayNumber and
 * WeekdayOf put both on the same Sunday-based scale, ClosestDay subtracts them into a distance in
 * days, and SecondsTill turns that distance into seconds. No state is kept between calls.
 */
#include "online/tournament/TournamentSchedule.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace delve {
namespace {

constexpr std::array<std::string_view, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

std::optional<int> TournamentSchedule::WeekdayNumber(const std::string& name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

int TournamentSchedule::WeekdayOf(std::int64_t utcTicks) {
    // 0001-01-01 was a Monday (1).
    const std::int64_t days = WholeDays(std::max<std::int64_t>(0, utcTicks));
    // Day 0 gives 1 (Monday) and day 6 gives 7 % 7 = 0 (Sunday).
    return static_cast<int>((days + 1) % 7);
}

std::int32_t TournamentSchedule::ClosestDay(const std::vector<std::string>& days, int today,
                                            bool skipToday) {
    std::vector<std::int32_t> distances;
    for (const std::string& name : days) {
        const std::optional<int> day = WeekdayNumber(name);
        if (!day) continue;
        // A weekday already past this week wraps to the next: Monday (1) seen from Saturday (6) is
        // 1 - 6 + 7 = 2 days away.
        const int distance = *day - today + (*day < today ? 7 : 0);
        if (std::find(distances.begin(), distances.end(), distance) == distances.end()) {
            distances.push_back(distance);
        }
    }
    if (distances.empty()) return kNoDay;
    const std::int32_t closest = *std::min_element(distances.begin(), distances.end());
    if (!skipToday) return closest;
    // Distances are 0 to 6, so a week after the closest loses to any other listed day: {0, 2}
    // gives 2, {0} alone gives 7.
    std::int32_t runnerUp = closest + 7;
    for (const std::int32_t d : distances) {
        if (d != closest) runnerUp = std::min(runnerUp, d);
    }
    return runnerUp;
}

std::int64_t TournamentSchedule::SecondsTill(std::int64_t utcTicks, std::int32_t closestDays) {
    // Must come before the multiplication below, which would overflow 64 bits with kNoDay.
    if (closestDays == kNoDay) return -1;
    if (closestDays == 0) return 0;
    const std::int64_t target = (WholeDays(utcTicks) + closestDays) * kTicksPerDay;
    return std::max<std::int64_t>(0, (target - utcTicks) / kTicksPerSecond);
}

}  // namespace delve
