#include "core/numbers/BigDouble.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "core/numbers/NumberFormat.h"
#include "platform/engine/math/Saturating.h"

namespace delve {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 2^63: the first magnitude the 64-bit integers cannot hold.
constexpr double kTwoPow63 = 9223372036854775808.0;
// Halfway between the largest float and 2^128: from here on single precision overflows.
constexpr double kFloatOverflow = 0x1.ffffffp+127;
// The separator of the orderable text, U+018E in UTF-8.
constexpr std::string_view kOrderableSeparator = "\xC6\x8E";

float ToSinglePrecision(double value) noexcept {
    if (std::isfinite(value) && std::fabs(value) >= kFloatOverflow) {
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

// Rounds a numerator to `digits` decimals, midpoints away from zero (scaled, split into whole
// and fraction, scaled back); magnitudes from 10^16 on have no decimals to round.
double RoundAwayFromZero(double value, int digits) noexcept {
    if (std::fabs(value) < 1e16) {
        const double power = BigDouble::Pow10(digits);
        double whole = 0.0;
        const double fraction = std::modf(value * power, &whole);
        if (std::fabs(fraction) >= 0.5) whole += fraction > 0.0 ? 1.0 : -1.0;
        value = whole / power;
    }
    return value;
}

bool IsOddInteger(double value) noexcept {
    return std::isfinite(value) && std::fmod(value, 2.0) != 0.0 && std::trunc(value) == value;
}

bool IsInteger(double value) noexcept {
    return std::isinf(value) || std::trunc(value) == value;
}

// Infinite bases: the limits a double power would give, keeping the rule that a negative base
// with a non-integral power has no value.
BigDouble PowOfInfinity(bool negativeBase, double exp) noexcept {
    if (std::isnan(exp)) return BigDouble(kNaN, 0);
    if (exp == 0.0) return BigDouble(1.0, 0);
    if (negativeBase && !IsInteger(exp)) return BigDouble(kNaN, 0);
    if (exp < 0.0) return BigDouble::ZERO;
    return negativeBase && IsOddInteger(exp) ? BigDouble::NegativeInfinity
                                             : BigDouble::PositiveInfinity;
}

// |value| compared with one: -1, 0 or 1.
int CompareMagnitudeWithOne(const BigDouble& value) noexcept {
    if (value.Exponent() != 0) return value.Exponent() > 0 ? 1 : -1;
    const double magnitude = std::fabs(value.Numerator());
    return magnitude > 1.0 ? 1 : (magnitude == 1.0 ? 0 : -1);
}

// The pair (m, whole) with the whole exponent converted to 64 bits, saturating.
BigDouble WithDoubleExponent(double m, double whole) noexcept {
    if (m == 0.0) return BigDouble::ZERO;
    if (std::isnan(whole)) return BigDouble(kNaN, 0);
    if (whole >= kTwoPow63) {
        if (std::isnan(m)) return BigDouble(m, BigDouble::kMaxExponent);
        return m > 0.0 ? BigDouble::PositiveInfinity : BigDouble::NegativeInfinity;
    }
    if (whole < -kTwoPow63) {
        if (std::isnan(m)) return BigDouble(m, BigDouble::kMinExponent);
        return BigDouble::ZERO;
    }
    return BigDouble::create(m, static_cast<std::int64_t>(whole));
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 64;
    std::string out = "\"";
    out.append(text.substr(0, kShown));
    if (text.size() > kShown) out.append("...");
    out.push_back('"');
    return out;
}

std::optional<BigDouble> ReadScientific(std::string_view scientific) noexcept {
    const std::size_t e = scientific.find('E');
    const bool hasExponent = e != std::string_view::npos && e > 0;
    const std::optional<double> numerator =
        NumberFormat::ParseDouble(hasExponent ? scientific.substr(0, e) : scientific);
    if (!numerator) return std::nullopt;
    std::int64_t exponent = 0;
    if (hasExponent) {
        const std::optional<std::int64_t> parsed =
            NumberFormat::ParseLong(scientific.substr(e + 1));
        if (!parsed) return std::nullopt;
        exponent = *parsed;
    }
    return BigDouble::create(*numerator, exponent);
}

std::optional<BigDouble> ReadOrderable(std::string_view input) noexcept {
    const std::size_t separator = input.find(kOrderableSeparator);
    if (separator == std::string_view::npos) return std::nullopt;
    std::string_view second = input.substr(separator + kOrderableSeparator.size());
    second = second.substr(0, second.find(kOrderableSeparator));
    const std::optional<double> numerator = NumberFormat::ParseDouble(second);
    const std::optional<std::int64_t> exponent =
        NumberFormat::ParseLong(input.substr(0, separator));
    if (!numerator || !exponent) return std::nullopt;
    return BigDouble::create(*numerator, *exponent);
}

}  // namespace

BigDouble::Pow10Table::Pow10Table() noexcept {
    for (std::int64_t e = -kPow10Limit; e <= kPow10Limit; ++e) {
        // Through a volatile so that the compiler cannot fold pow into a correctly rounded
        // constant that differs from what the library computes.
        volatile double power = static_cast<double>(e);
        values[e + kPow10Limit] = std::pow(10.0, static_cast<double>(power));
    }
}

BigDouble BigDouble::Normalise(double n, std::int64_t e) noexcept {
    if (n == std::numeric_limits<double>::infinity()) return PositiveInfinity;
    if (n == -std::numeric_limits<double>::infinity()) return NegativeInfinity;
    while (n > -1.0 && n < 1.0) {
        if (e == kMinExponent) return ZERO;  // below every value the exponent can hold
        n = n * 10.0;
        --e;
    }
    while (n >= 10.0 || n <= -10.0) {
        if (e == kMaxExponent) return n > 0.0 ? PositiveInfinity : NegativeInfinity;
        n = n * 0.1;  // the double nearest to 0.1, not a division by ten
        ++e;
    }
    return BigDouble(n, e);
}

BigDouble BigDouble::Saturated(double n, bool upwards) noexcept {
    if (std::isnan(n)) return BigDouble(n, upwards ? kMaxExponent : kMinExponent);
    if (n == 0.0 || !upwards) return ZERO;
    return n > 0.0 ? PositiveInfinity : NegativeInfinity;
}

BigDouble BigDouble::Pow(const BigDouble& num, double exp) noexcept {
    if (std::isinf(num.numerator)) return PowOfInfinity(num.numerator < 0.0, exp);
    if (num.numerator == 0.0) {
        if (exp < 0.0) return PositiveInfinity;  // zero to a negative power grows without end
        if (exp > 0.0) return ZERO;
    }
    if (std::isnan(exp)) return BigDouble(kNaN, 0);
    if (std::isinf(exp)) {
        const int magnitude = CompareMagnitudeWithOne(num);
        if (magnitude == 0) return BigDouble(1.0, 0);
        return (magnitude > 0) == (exp > 0.0) ? PositiveInfinity : ZERO;
    }

    // A numerator beyond the double range (either way) is computed as the square of the half
    // power; `halvings` counts how often the result must be squared again.
    double power = exp;
    int halvings = 0;
    BigDouble result;
    for (;;) {
        const double p = static_cast<double>(num.exponent) * power;
        if (std::isinf(p)) {
            // Ten to more decades than a double holds: the decades decide, not the numerator.
            if (p < 0.0) {
                result = ZERO;
            } else {
                const double sign = std::pow(num.numerator, power);
                result = std::isnan(sign) ? BigDouble(kNaN, 0)
                                          : (sign < 0.0 ? NegativeInfinity : PositiveInfinity);
            }
            break;
        }
        const double f = std::fmod(p, 1.0);
        const double m = std::pow(num.numerator, power) * std::pow(10.0, f);
        if (!std::isinf(m) && !(m == 0.0 && power != 0.0)) {
            result = WithDoubleExponent(m, p - f);
            break;
        }
        power = power * 0.5;
        ++halvings;
    }
    while (halvings-- > 0) result = result * result;
    return result;
}

BigDouble BigDouble::Sqrt(const BigDouble& d) noexcept {
    const double factor = (d.exponent & 1) != 0 ? SQRT_10 : 1.0;
    return create(factor * std::sqrt(d.numerator), d.exponent >> 1);  // rounds toward -infinity
}

BigDouble BigDouble::Floor(int precision) const noexcept {
    if (Equals(ZERO)) return ZERO;
    const std::int64_t k = std::min<std::int64_t>(exponent, precision);
    const double s = Pow10(k);
    const double floored = std::floor(numerator * s) / s;
    if (!std::isfinite(floored) && std::isfinite(numerator)) {
        // 10^k left the double range. With k > 0 the value has no digits to cut; with k < 0
        // it lies strictly between -1 and 1, and its floor is 0 or -1.
        if (k > 0) return *this;
        return numerator > 0.0 ? ZERO : BigDouble(-1.0, 0);
    }
    return create(floored, exponent);
}

BigDouble BigDouble::Round(int precision) const noexcept {
    return create(RoundAwayFromZero(numerator, std::clamp(precision, 0, 15)), exponent);
}

BigDouble BigDouble::RoundSmall() const noexcept {
    const std::int64_t magnitude =
        exponent == kMinExponent ? kMaxExponent : (exponent < 0 ? -exponent : exponent);
    const int digits = static_cast<int>(std::min<std::int64_t>(5, magnitude));
    return create(RoundAwayFromZero(numerator, digits), exponent);
}

double BigDouble::ToDouble() const noexcept {
    const BigDouble& v = *this < MaxDouble ? *this : MaxDouble;
    return v.numerator * Pow10(v.exponent);
}

float BigDouble::ToFloat() const noexcept {
    const BigDouble& v = *this < MaxFloat ? *this : MaxFloat;
    return ToSinglePrecision(v.numerator * Pow10(v.exponent));
}

std::int32_t BigDouble::ToInt() const noexcept {
    return engine::RoundSaturated<std::int32_t>(ToFloat());  // ties to even
}

std::int64_t BigDouble::ToLong() const noexcept {
    return engine::RoundSaturated<std::int64_t>(ToFloat());
}

std::string BigDouble::ToString(int startingExponent) const {
    if (Equals(ZERO)) return "0";
    const std::int64_t range = startingExponent;
    if (-range < exponent && exponent < range) {
        return NumberFormat::FormatGeneral(numerator * Pow10(exponent));
    }
    std::string text = NumberFormat::FormatGeneral(numerator);
    text.append(exponent >= 0 ? "E+" : "E");
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, exponent).ptr);
    return text;
}

BigDouble BigDouble::Parse(std::string_view scientific) {
    const std::optional<BigDouble> value = ReadScientific(scientific);
    if (!value) throw std::invalid_argument(Quoted(scientific) + " is not a big number text");
    return *value;
}

std::optional<BigDouble> BigDouble::TryParse(std::string_view scientific) noexcept {
    return ReadScientific(scientific);
}

std::string BigDouble::ToStringOrderable() const {
    std::int64_t e = exponent;
    std::string mantissa = NumberFormat::FormatFixed(numerator, 3);
    // A numerator from 9.9995 on rounds to "10.000", which would sort below "2.000" of the
    // same exponent: carry it into the exponent instead (the text reads back as the same value).
    if ((mantissa == "10.000" || mantissa == "-10.000") && e < kMaxExponent) {
        ++e;
        mantissa = numerator > 0.0 ? "1.000" : "-1.000";
    }
    char digits[24];
    const std::uint64_t magnitude =
        e < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const auto length = static_cast<std::size_t>(end - digits);
    std::string text;
    if (e < 0) text.push_back('-');
    if (length < 9) text.append(9 - length, '0');
    text.append(digits, length);
    text.append(kOrderableSeparator);
    text.append(mantissa);
    return text;
}

BigDouble BigDouble::ParseOrderable(std::string_view input) {
    const std::optional<BigDouble> value = ReadOrderable(input);
    if (!value) throw std::invalid_argument(Quoted(input) + " is not an orderable big number text");
    return *value;
}

std::optional<BigDouble> BigDouble::TryParseOrderable(std::string_view input) noexcept {
    return ReadOrderable(input);
}

void PrintTo(const BigDouble& value, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.17g, %lld)", value.Numerator(),
                  static_cast<long long>(value.Exponent()));
    *out << text;
}

}  // namespace delve
