/*
 * Fills a table of powers of ten, computes single powers directly, picks the result for numbers
 * that must saturate, and prints a value as its numerator and exponent.
 */
#include "core/BigDouble.h"

#include <cstdio>
#include <ostream>

namespace delve {

BigDouble::Pow10Table::Pow10Table() noexcept {
    for (std::int64_t e = -kPow10Limit; e <= kPow10Limit; ++e) {
        volatile double power = static_cast<double>(e);  // keeps the compiler from folding pow
        // The offset maps exponent -kPow10Limit to index 0 and exponent 0 to index kPow10Limit.
        values[e + kPow10Limit] = std::pow(10.0, static_cast<double>(power));
    }
}

double BigDouble::Pow10Slow(std::int64_t e) noexcept {
    return std::pow(10.0, static_cast<double>(e));
}

BigDouble BigDouble::Saturated(double n, bool upwards) noexcept {
    // NaN is tested first because it fails every comparison below and, with upwards set, would
    // come out as NegativeInfinity.
    if (std::isnan(n)) return BigDouble(n, upwards ? kMaxExponent : kMinExponent);
    if (n == 0.0 || !upwards) return ZERO;
    return n > 0.0 ? PositiveInfinity : NegativeInfinity;
}

void PrintTo(const BigDouble& value, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.17g, %lld)", value.Numerator(),
                  static_cast<long long>(value.Exponent()));
    *out << text;
}

}  // namespace delve
