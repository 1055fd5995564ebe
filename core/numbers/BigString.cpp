#include "core/numbers/BigString.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/numbers/NumberFormat.h"

namespace delve {
namespace {

// More decimals than any screen asks for; the cap only keeps an absurd precision from making an
// absurd text (and keeps 10^decimals times a mantissa below 1000 inside the double range).
constexpr int kMaxDecimals = 300;
// Below this a rounded mantissa has at most 15 digits, so its text is its integer digits with
// the decimal point set in: exactly what formatting the rounded double gives. The short path
// also needs at most 15 decimals, which its buffers hold.
constexpr double kExactDigitsLimit = 1e15;
constexpr int kExactDecimals = 15;

// Writes |scaled| (a whole number below 10^15) with `decimals` decimals into `out`; drops
// trailing zeros (and a bare point) when `trimZeros`. Returns the end.
char* WriteScaled(char* out, double scaled, int decimals, bool trimZeros) {
    if (scaled < 0.0) *out++ = '-';
    char digits[24];
    const auto whole = static_cast<std::uint64_t>(std::fabs(scaled));
    const char* end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    auto length = static_cast<int>(end - digits);
    // At least one integer digit.
    const int padding = std::max(0, decimals + 1 - length);
    char padded[48];
    std::fill(padded, padded + padding, '0');
    std::copy(digits, digits + length, padded + padding);
    length += padding;
    const int integerDigits = length - decimals;
    out = std::copy(padded, padded + integerDigits, out);
    int lastDecimal = length;
    if (trimZeros) {
        while (lastDecimal > integerDigits && padded[lastDecimal - 1] == '0') --lastDecimal;
    }
    if (lastDecimal > integerDigits) {
        *out++ = '.';
        out = std::copy(padded + integerDigits, padded + lastDecimal, out);
    }
    return out;
}

}  // namespace

std::string BigString::ToString(const BigDouble& d, int precision) {
    if (d == BigDouble::ZERO) return "0";
    if (d == BigDouble::PositiveInfinity) return "INF";
    if (d == BigDouble::NegativeInfinity) return "-INF";
    const std::int64_t exponent = d.Exponent();
    if (exponent < 0) return "0.0";

    const auto r = static_cast<int>(exponent % 3);
    const std::int64_t group = exponent - r;
    // In 64 bits: a precision near the ends of int must not overflow before it is clamped.
    const auto decimals =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{precision} - r, 0, kMaxDecimals));
    double mantissa = d.Numerator() * multiplier_exponents[static_cast<std::size_t>(r)];
    double scaled = mantissa;
    if (std::fabs(mantissa) < 1e16) {
        const double power = BigDouble::Pow10(decimals);
        const double product = mantissa * power;
        if (std::isfinite(product)) {
            scaled = std::nearbyint(product);  // midpoints to even
            mantissa = scaled / power;
        }
    }

    const bool plain = exponent < 3;
    std::string result;
    if (std::fabs(scaled) < kExactDigitsLimit && decimals <= kExactDecimals) {
        char text[48];
        result.assign(text, WriteScaled(text, scaled, decimals, plain));
    } else {
        result = plain ? NumberFormat::FormatGeneral(mantissa)
                       : NumberFormat::FormatFixed(mantissa, decimals);
    }
    if (group == 0) return result;
    if (group < maxExponent) {
        result += names[static_cast<std::size_t>(group / 3)];
        return result;
    }
    result += doubleLetterCurrency(group);
    result.push_back('+');
    return result;
}

std::string BigString::doubleLetterCurrency(std::int64_t exp) {
    const std::int64_t n = exp < maxExponent ? 0 : (exp - maxExponent) / 3;
    char letters[32];
    char* begin = letters + sizeof letters;
    *--begin = static_cast<char>('a' + n % 26);
    std::int64_t v = n / 26;
    *--begin = static_cast<char>('A' + v % 26);
    while (v > 25) {
        v = v / 26 - 1;
        *--begin = static_cast<char>('A' + v % 26);
    }
    return std::string(begin, letters + sizeof letters);
}

}  // namespace delve
