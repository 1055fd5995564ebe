#pragma once
// Integer arithmetic that stops at the ends of the range instead of wrapping, and conversions of
// floating-point values to integers that clamp instead of being undefined: clock ticks, session
// lengths, counters and amounts shown go through here. NaN converts to 0.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace delve::engine {

// a + b, or the end of the range it passed. The second operand takes the first one's type.
template <std::signed_integral T>
[[nodiscard]] constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) noexcept {
    T out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return out;
}

// a - b, or the end of the range it passed.
template <std::signed_integral T>
[[nodiscard]] constexpr T SaturatingSub(T a, std::type_identity_t<T> b) noexcept {
    T out = 0;
    if (__builtin_sub_overflow(a, b, &out)) {
        return a > b ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return out;
}

// a - b, or none when it does not fit.
[[nodiscard]] constexpr std::optional<std::int64_t> CheckedSub(std::int64_t a,
                                                               std::int64_t b) noexcept {
    std::int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) return std::nullopt;
    return out;
}

// An integer in a narrower type, clamped to its range.
template <std::integral To, std::integral From>
[[nodiscard]] constexpr To SaturatingCast(From value) noexcept {
    if (std::cmp_greater(value, std::numeric_limits<To>::max()))
        return std::numeric_limits<To>::max();
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    return static_cast<To>(value);
}

// A floating-point value cut toward zero, clamped to the integer type's range.
template <std::integral To, std::floating_point From>
[[nodiscard]] To TruncateSaturated(From value) noexcept {
    if (std::isnan(value)) return 0;
    // 2^digits, exactly representable in every floating type (unlike the integer maximum).
    constexpr From kHigh = From(2) * static_cast<From>(std::numeric_limits<To>::max() / 2 + 1);
    if (value >= kHigh) return std::numeric_limits<To>::max();
    if constexpr (std::is_signed_v<To>) {
        if (value <= -kHigh) return std::numeric_limits<To>::min();
    } else {
        if (!(value > From(-1))) return 0;
    }
    return static_cast<To>(value);
}

// A floating-point value rounded to the nearest integer (halves to even), clamped to the integer
// type's range.
template <std::integral To, std::floating_point From>
[[nodiscard]] To RoundSaturated(From value) noexcept {
    return TruncateSaturated<To>(std::nearbyint(value));
}

}  // namespace delve::engine
