#pragma once
// The tournament's settings as the runner uses them, read from GameSettings at each call. Values
// that would break the recording are replaced by their defaults and logged once per process:
// points per tournament outside 1 to 90, or a duration shorter than one second per point (an
// interval of 0 s would divide by zero).

#include <cstdint>
#include <string>
#include <vector>

namespace delve {

struct TournamentSettings {
    static constexpr std::int32_t kDefaultPoints = 90;
    static constexpr std::int32_t kMaxPoints = 90;
    static constexpr std::int32_t kDefaultDuration = 86400;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::vector<std::string> Days;
    std::int32_t DurationSeconds = kDefaultDuration;
    std::int32_t VariationSeconds = 300;
    std::int32_t Points = kDefaultPoints;
    std::int32_t BiggestLegitValue = 1200;

    // The seconds of one point: DurationSeconds div Points (at least 1).
    [[nodiscard]] std::int32_t Interval() const { return DurationSeconds / Points; }
    [[nodiscard]] std::int64_t DurationTicks() const {
        return static_cast<std::int64_t>(DurationSeconds) * kTicksPerSecond;
    }

    [[nodiscard]] static TournamentSettings Current();
    // Forgets which faults were logged (tests).
    static void ResetLogForTests();
};

}  // namespace delve
