#pragma once
// Which UTC days are tournament days. Days and weekdays are counted on the device's UTC clock
// (100-ns ticks since 0001-01-01, a Monday); weekdays are numbered Sunday 0 to Saturday 6.
//
// The days of the setting are English weekday names, spelled exactly ("Saturday"; "saturday" is
// no day). A setting without any such name gives no tournament day at all: the distance is then
// kNoDay and the countdown has no target (logged once per process).

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace delve {

class TournamentSchedule {
public:
    TournamentSchedule() = delete;

    static constexpr std::int32_t kNoDay = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

    // Sunday 0 .. Saturday 6 of a weekday name; none for anything else.
    [[nodiscard]] static std::optional<int> WeekdayNumber(const std::string& name);
    // The weekday of a UTC time.
    [[nodiscard]] static int WeekdayOf(std::int64_t utcTicks);
    // Whole days since 0001-01-01 (ticks / ticks per day, truncated).
    [[nodiscard]] static std::int64_t WholeDays(std::int64_t ticks) { return ticks / kTicksPerDay; }

    // Days from today to the next tournament day (0: today); kNoDay without one. When
    // `skipToday` (another device's tournament still runs), the runner-up: the next distinct
    // day after the closest one, the closest day a week later counting too.
    [[nodiscard]] static std::int32_t ClosestDay(const std::vector<std::string>& days, int today,
                                                 bool skipToday);
    // Seconds from `utcTicks` to 00:00:00 UTC of the day `closestDays` ahead, at least 0; 0 when
    // the closest day is today; -1 without a day (kNoDay), as for a clock not synced.
    [[nodiscard]] static std::int64_t SecondsTill(std::int64_t utcTicks, std::int32_t closestDays);
};

}  // namespace delve
