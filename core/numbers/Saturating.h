#pragma once
// Whole-number arithmetic that stops at the ends of its type instead of wrapping (a wrapped sum is
// undefined behaviour for signed types), and conversions of doubles to whole numbers that
// saturate. Balances, counters and amounts converted from floating point go through these.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace delve::saturating {

// a + b, held at the type's largest or smallest value.
template <std::signed_integral T>
[[nodiscard]] constexpr T Add(T a, T b) noexcept {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return sum;
}

// a - b, held at the type's largest or smallest value.
template <std::signed_integral T>
[[nodiscard]] constexpr T Sub(T a, T b) noexcept {
    T difference{};
    if (__builtin_sub_overflow(a, b, &difference)) {
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }
    return difference;
}

// A 64-bit value narrowed to T, held at T's ends.
template <std::signed_integral T>
[[nodiscard]] constexpr T Narrow(std::int64_t value) noexcept {
    if (value > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (value < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// A double truncated toward zero to a 64-bit integer, held at the ends; NaN gives 0.
[[nodiscard]] inline std::int64_t TruncateToInt64(double value) noexcept {
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace delve::saturating
