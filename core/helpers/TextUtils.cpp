/*
 * Breaks a count of seconds into units once, then lets each formatter print the largest unit above
 * zero with the smaller ones it wants. The tests run from the largest unit down, so a smaller
 * branch is reached only when the larger units are zero or negative.
 */
#include "core/helpers/TextUtils.h"

namespace delve {
namespace {

struct Pieces {
    std::int64_t days;
    std::int64_t hours;      // whole hours of the total
    std::int64_t hourOfDay;  // 0..23
    std::int64_t minutes;    // 0..59
    std::int64_t seconds;    // 0..59, never below 0
};

Pieces Split(std::int64_t secs) {
    Pieces p{};
    p.days = secs / 86400;
    p.hours = secs / 3600;
    p.hourOfDay = p.hours % 24;
    p.minutes = (secs / 60) % 60;
    // The remainder takes the sign of secs: -90 gives -30, shown as 0, and its minutes, -1, fail
    // the formatters' tests.
    const std::int64_t s = secs % 60;
    p.seconds = s < 0 ? 0 : s;
    return p;
}

std::string Piece(std::int64_t value, char unit) {
    std::string text = std::to_string(value);
    text += unit;
    text += ' ';
    return text;
}

}  // namespace

std::string TextUtils::FormatSeconds(std::int64_t secs) {
    const Pieces p = Split(secs);
    if (p.hours > 0) return Piece(p.hours, 'h') + Piece(p.minutes, 'm') + Piece(p.seconds, 's');
    if (p.minutes > 0) return Piece(p.minutes, 'm') + Piece(p.seconds, 's');
    return Piece(p.seconds, 's');
}

std::string TextUtils::FormatSecondsShort(std::int64_t secs) {
    const Pieces p = Split(secs);
    // Seconds are dropped, not rounded: 3725 gives "1h 2m ".
    if (p.hours > 0) return Piece(p.hours, 'h') + Piece(p.minutes, 'm');
    if (p.minutes > 0) return Piece(p.minutes, 'm') + Piece(p.seconds, 's');
    return Piece(p.seconds, 's');
}

std::string TextUtils::FormatSecondsShortWithDays(std::int64_t secs) {
    const Pieces p = Split(secs);
    // Uses the hour of the day beside the days: 93600 gives "1d 2h ", not 26 hours.
    if (p.days > 0) return Piece(p.days, 'd') + Piece(p.hourOfDay, 'h');
    if (p.hourOfDay > 0) return Piece(p.hourOfDay, 'h') + Piece(p.minutes, 'm');
    if (p.minutes > 0) return Piece(p.minutes, 'm') + Piece(p.seconds, 's');
    return Piece(p.seconds, 's');
}

}  // namespace delve
