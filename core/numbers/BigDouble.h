#pragma once
// The number type of every amount in the game (coins, damage, hit points, costs, rewards).
// Amounts outgrow a double, so a value is a decimal mantissa, the numerator, times ten to a
// signed 64-bit exponent. Values are immutable: every operation returns a new value.
//
// Every result goes through `create`, which keeps 1 <= |numerator| < 10. Zero has one form,
// `ZERO` (0, smallest exponent); the infinities carry the largest exponent, so they order
// beyond every finite value. No operation tests for NaN: a NaN numerator travels on and
// compares false wherever its numerator is compared. Exponent sums that leave the 64-bit range
// saturate to an infinity or to `ZERO` instead of wrapping.
//
// Powers of ten come from the C library's pow (through a table filled from it at first use),
// never from decimal literals, so that saved amounts come out bit for bit the same on every run.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace delve {

class BigDouble {
public:
    static constexpr std::int64_t kMinExponent = std::numeric_limits<std::int64_t>::min();
    static constexpr std::int64_t kMaxExponent = std::numeric_limits<std::int64_t>::max();

    static const BigDouble ZERO;              // (0, smallest exponent)
    static const BigDouble PositiveInfinity;  // (+infinity, largest exponent)
    static const BigDouble NegativeInfinity;  // (-infinity, largest exponent)
    static const BigDouble MaxFloat;          // (1, 37)
    static const BigDouble MaxDouble;         // (1, 307)
    // The square root of ten as the game has always written it (15 digits, not the exactly
    // rounded root): halving an odd exponent multiplies by it.
    static constexpr double SQRT_10 = 3.16227766016838;

    // ZERO.
    constexpr BigDouble() noexcept : numerator(0.0), exponent(kMinExponent) {}
    // The raw pair, stored unchanged and not normalised: only for named constants and exact
    // pairs. Use `create` for anything computed.
    constexpr BigDouble(double numeratorValue, std::int64_t exponentValue) noexcept
        : numerator(numeratorValue), exponent(exponentValue) {}
    // create(value, 0).
    BigDouble(double value) noexcept : BigDouble(create(value, 0)) {}  // NOLINT: implicit
    template <std::integral T>
    requires(!std::same_as<std::remove_cv_t<T>, bool>) BigDouble(T value)
    noexcept  // NOLINT: implicit
        : BigDouble(create(static_cast<double>(value), 0)) {}

    // The canonical factory: zero gives ZERO, an infinite numerator the infinity of its sign,
    // anything else is normalised by steps of x10 and x0.1 (one decade each).
    [[nodiscard]] static BigDouble create(double numeratorValue,
                                          std::int64_t exponentValue) noexcept {
        if (numeratorValue == 0.0) return ZERO;
        if (IsNormal(numeratorValue)) return BigDouble(numeratorValue, exponentValue);
        // The usual case of sums and products: one decade too many.
        const double magnitude = std::fabs(numeratorValue);
        if (magnitude >= 10.0 && magnitude < 100.0 && exponentValue != kMaxExponent) {
            const double stepped = numeratorValue * 0.1;
            if (IsNormal(stepped)) return BigDouble(stepped, exponentValue + 1);
        }
        return Normalise(numeratorValue, exponentValue);
    }

    [[nodiscard]] constexpr double Numerator() const noexcept { return numerator; }
    [[nodiscard]] constexpr std::int64_t Exponent() const noexcept { return exponent; }

    // 10^e as the C library's pow(10, e) gives it at run time. Beyond the table pow gives
    // exactly 0 or infinity.
    [[nodiscard]] static double Pow10(std::int64_t e) noexcept {
        if (e >= -kPow10Limit && e <= kPow10Limit) [[likely]] {
            return Pow10Values().values[e + kPow10Limit];
        }
        return e < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    }

    // Arithmetic ------------------------------------------------------------------------------

    friend BigDouble operator+(const BigDouble& left, const BigDouble& right) noexcept {
        return left.exponent >= right.exponent ? PlusLeftBigger(left, right)
                                               : PlusLeftBigger(right, left);
    }
    friend BigDouble operator-(const BigDouble& left, const BigDouble& right) noexcept {
        return left.exponent >= right.exponent ? PlusLeftBigger(left, -right)
                                               : PlusLeftBigger(-right, left);
    }
    friend BigDouble operator-(const BigDouble& left) noexcept {
        return create(-left.numerator, left.exponent);
    }
    friend BigDouble operator*(const BigDouble& left, const BigDouble& right) noexcept {
        const double product = left.numerator * right.numerator;
        std::int64_t sum;
        if (__builtin_add_overflow(left.exponent, right.exponent, &sum)) [[unlikely]] {
            return Saturated(product, left.exponent > 0);
        }
        return create(product, sum);
    }
    friend BigDouble operator/(const BigDouble& left, const BigDouble& right) noexcept {
        if (right == ZERO) return left.numerator >= 0.0 ? PositiveInfinity : NegativeInfinity;
        const double quotient = left.numerator / right.numerator;
        std::int64_t difference;
        if (__builtin_sub_overflow(left.exponent, right.exponent, &difference)) [[unlikely]] {
            return Saturated(quotient, left.exponent >= 0);
        }
        return create(quotient, difference);
    }

    // The operand with the larger exponent first; the smaller is scaled to its decades.
    [[nodiscard, gnu::always_inline]] static BigDouble PlusLeftBigger(
        const BigDouble& bigger, const BigDouble& smaller) noexcept {
        if (smaller == ZERO) return bigger;
        std::int64_t gap;
        const double scale = __builtin_sub_overflow(smaller.exponent, bigger.exponent, &gap)
                                 ? 0.0  // beyond any decade a double can scale to
                                 : Pow10(gap);
        return create(bigger.numerator + smaller.numerator * scale, bigger.exponent);
    }

    // Comparisons: exponents first, so they order normalised values as the numbers they are.

    friend bool operator==(const BigDouble& left, const BigDouble& right) noexcept {
        return left.numerator == right.numerator && left.exponent == right.exponent;
    }
    friend bool operator!=(const BigDouble& left, const BigDouble& right) noexcept {
        return !(left == right);
    }
    friend bool operator>(const BigDouble& left, const BigDouble& right) noexcept {
        if (left.exponent > right.exponent) return left.numerator > 0.0;
        if (left.exponent == right.exponent) return left.numerator > right.numerator;
        return right.numerator < 0.0;
    }
    friend bool operator>=(const BigDouble& left, const BigDouble& right) noexcept {
        if (left.exponent > right.exponent) return left.numerator > 0.0;
        if (left.exponent == right.exponent) return left.numerator >= right.numerator;
        return right.numerator < 0.0;
    }
    friend bool operator<(const BigDouble& left, const BigDouble& right) noexcept {
        return right > left;
    }
    friend bool operator<=(const BigDouble& left, const BigDouble& right) noexcept {
        return right >= left;
    }

    [[nodiscard]] bool Equals(const BigDouble& other) const noexcept { return *this == other; }
    // Every value hashes alike.
    [[nodiscard]] int GetHashCode() const noexcept { return 0; }
    // 1 when this is greater, 0 when equal, -1 otherwise (also for NaN).
    [[nodiscard]] int CompareTo(const BigDouble& another) const noexcept {
        if (*this > another) return 1;
        if (*this == another) return 0;
        return -1;
    }
    // On equal values both return `a`.
    [[nodiscard]] static BigDouble Max(const BigDouble& a, const BigDouble& b) noexcept {
        return a >= b ? a : b;
    }
    [[nodiscard]] static BigDouble Min(const BigDouble& a, const BigDouble& b) noexcept {
        return a <= b ? a : b;
    }

    // Powers and roots --------------------------------------------------------------------------

    // num^exp. A numerator that would overflow a double is computed as the square of the half
    // power. ZERO to a negative power is PositiveInfinity; a negative base with a non-integral
    // power is NaN.
    [[nodiscard]] static BigDouble Pow(const BigDouble& num, double exp) noexcept;
    [[nodiscard]] BigDouble Pow(double exp) const noexcept { return Pow(*this, exp); }
    [[nodiscard]] static BigDouble Sqrt(const BigDouble& d) noexcept;
    [[nodiscard]] BigDouble Sqrt() const noexcept { return Sqrt(*this); }

    // Rounding ----------------------------------------------------------------------------------

    // Cuts toward negative infinity, keeping `precision` + 1 significant digits, or the whole
    // number when the value has fewer integer digits than that.
    [[nodiscard]] BigDouble Floor(int precision) const noexcept;
    // Rounds the numerator (not the value) to `precision` decimals (0..15; others are clamped),
    // midpoints away from zero: Round(0) of 2500 is 3000.
    [[nodiscard]] BigDouble Round(int precision) const noexcept;
    // Rounds the numerator to min(5, |exponent|) decimals, midpoints away from zero.
    [[nodiscard]] BigDouble RoundSmall() const noexcept;

    // Conversions to machine numbers ------------------------------------------------------------

    // Values at or above 10^307 give 10^307; negative values are not clamped.
    [[nodiscard]] double ToDouble() const noexcept;
    // Values at or above 10^37 give 10^37; computed in double, then rounded to single precision.
    [[nodiscard]] float ToFloat() const noexcept;
    // Through ToFloat, rounded to the nearest integer, ties to even, saturated; NaN gives 0.
    [[nodiscard]] std::int32_t ToInt() const noexcept;
    [[nodiscard]] std::int64_t ToLong() const noexcept;

    // Texts -------------------------------------------------------------------------------------

    // The scientific text of saves and tables: "0" for ZERO; for -31 < exponent < 31 the general
    // text of the value (1500, 1.5E+20); otherwise the numerator's general text, "E", "+" for a
    // non-negative exponent, and the exponent (1.5E+45, 2E-40).
    [[nodiscard]] std::string ToString() const { return ToString(31); }
    [[nodiscard]] std::string ToString(int startingExponent) const;
    // Reads a scientific text (also a plain decimal number): the mantissa before the first "E"
    // as a decimal text (NumberFormat::ParseDouble), the exponent after it as a 64-bit integer.
    // Throws std::invalid_argument when either is not a number or does not fit.
    [[nodiscard]] static BigDouble Parse(std::string_view scientific);
    [[nodiscard]] static std::optional<BigDouble> TryParse(std::string_view scientific) noexcept;

    // The exponent with at least nine digits, "Ǝ", the numerator with three decimals
    // (000000003Ǝ1.500). Sorts as text like the values among positive values with exponents
    // 0 to 999999999.
    [[nodiscard]] std::string ToStringOrderable() const;
    // Throws std::invalid_argument when the text holds no "Ǝ" or either piece is not a number.
    [[nodiscard]] static BigDouble ParseOrderable(std::string_view input);
    [[nodiscard]] static std::optional<BigDouble> TryParseOrderable(
        std::string_view input) noexcept;

private:
    // Past 10^-324 and 10^308 pow gives exactly 0 and infinity; the table reaches a little beyond.
    static constexpr std::int64_t kPow10Limit = 400;

    struct Pow10Table {
        double values[2 * kPow10Limit + 1];
        Pow10Table() noexcept;
    };
    static const Pow10Table& Pow10Values() noexcept {
        static const Pow10Table table;
        return table;
    }

    static bool IsNormal(double n) noexcept {
        const double magnitude = std::fabs(n);
        return magnitude >= 1.0 && magnitude < 10.0;
    }
    // The full normalisation: x10 while |n| < 1, then x0.1 while |n| >= 10, one decade each.
    [[gnu::noinline]] static BigDouble Normalise(double n, std::int64_t e) noexcept;

    // The result of an operation whose exponent left the 64-bit range upwards or downwards.
    static BigDouble Saturated(double n, bool upwards) noexcept;

    double numerator;
    std::int64_t exponent;
};

inline constexpr BigDouble BigDouble::ZERO{0.0, BigDouble::kMinExponent};
inline constexpr BigDouble BigDouble::PositiveInfinity{std::numeric_limits<double>::infinity(),
                                                       BigDouble::kMaxExponent};
inline constexpr BigDouble BigDouble::NegativeInfinity{-std::numeric_limits<double>::infinity(),
                                                       BigDouble::kMaxExponent};
inline constexpr BigDouble BigDouble::MaxFloat{1.0, 37};
inline constexpr BigDouble BigDouble::MaxDouble{1.0, 307};

// Test and log output: the raw pair, "(numerator, exponent)".
void PrintTo(const BigDouble& value, std::ostream* out);

}  // namespace delve
