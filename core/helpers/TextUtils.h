#pragma once
// Durations as the short texts the screens show ("1h 2m 5s "). Every piece ends with a blank, so
// every text does. Hours and days are whole parts of the total; minutes, seconds and the hours of
// the day are components of the duration. A negative duration shows as "0s ".

#include <cstdint>
#include <string>

namespace delve {

class TextUtils {
public:
    TextUtils() = delete;

    // "{h}h {m}m {s}s ", "{m}m {s}s " or "{s}s ".
    static std::string FormatSeconds(std::int64_t secs);
    // "{h}h {m}m ", "{m}m {s}s " or "{s}s ".
    static std::string FormatSecondsShort(std::int64_t secs);
    // "{d}d {h}h ", "{h}h {m}m ", "{m}m {s}s " or "{s}s ".
    static std::string FormatSecondsShortWithDays(std::int64_t secs);
};

}  // namespace delve
