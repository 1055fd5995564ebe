#include "core/numbers/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace delve {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatDigits = 7;
constexpr int kFloatRoundTripDigits = 9;

constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kNaN = "NaN";

// A finite value as decimal digits: value = 0.d1 d2 ... dn x 10^scale. No trailing zeros; zero
// has no digits.
struct Digits {
    bool negative = false;
    int count = 0;
    int scale = 0;
    char digits[kDoubleRoundTripDigits + 8];
};

// The finite value rounded to `precision` significant digits (correctly, ties to even).
Digits ToDigits(double value, int precision) {
    Digits d;
    d.negative = std::signbit(value);
    if (value == 0.0) return d;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(value),
                                      std::chars_format::scientific, precision - 1);
    const char* p = text;
    d.digits[d.count++] = *p++;
    if (*p == '.') {
        ++p;
        while (*p != 'e') d.digits[d.count++] = *p++;
    }
    ++p;  // 'e'
    int exponent = 0;
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, exponent);
    d.scale = exponent + 1;
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// Rounds the digits at `pos` digits after the first one, midpoints away from zero; a result of
// zero loses its sign.
void RoundDigits(Digits& d, int pos) {
    int i = 0;
    while (i < pos && i < d.count) ++i;
    if (i == pos && i < d.count && d.digits[i] >= '5') {
        while (i > 0 && d.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++d.digits[i - 1];
        } else {
            ++d.scale;
            d.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d.digits[i - 1] == '0') --i;
    }
    if (i == 0) {
        d.scale = 0;
        d.negative = false;
    }
    d.count = i;
}

// The integer digits of `d` (at least "0"); returns the index of the first digit not written.
int AppendIntegerPart(std::string& out, const Digits& d) {
    int next = 0;
    if (d.scale > 0) {
        for (int pos = 0; pos < d.scale; ++pos)
            out.push_back(next < d.count ? d.digits[next++] : '0');
    } else {
        out.push_back('0');
    }
    return next;
}

std::string Special(double value) {
    if (std::isnan(value)) return std::string(kNaN);
    return std::string(value > 0 ? kPositiveInfinity : kNegativeInfinity);
}

std::string LayOutGeneral(Digits d, int precision) {
    RoundDigits(d, precision);
    std::string out;
    if (d.negative) out.push_back('-');
    int digPos = d.scale;
    bool scientific = false;
    if (d.count > 0 && (digPos > precision || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    int next = 0;
    if (digPos > 0) {
        do {
            out.push_back(next < d.count ? d.digits[next++] : '0');
        } while (--digPos > 0);
    } else {
        out.push_back('0');
    }
    if (next < d.count || digPos < 0) {
        out.push_back('.');
        while (digPos < 0) {
            out.push_back('0');
            ++digPos;
        }
        while (next < d.count) out.push_back(d.digits[next++]);
    }
    if (scientific) {
        const int exponent = d.scale - 1;
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out.push_back('0');
        out += std::to_string(magnitude);
    }
    return out;
}

std::string LayOutFixed(Digits d, int decimals) {
    RoundDigits(d, d.scale + decimals);
    std::string out;
    if (d.negative) out.push_back('-');
    int next = AppendIntegerPart(out, d);
    if (decimals > 0) {
        out.push_back('.');
        int digPos = d.scale;
        for (int written = 0; written < decimals; ++written, ++digPos) {
            out.push_back(digPos < 0 || next >= d.count ? '0' : d.digits[next++]);
        }
    }
    return out;
}

// Up to `decimals` decimals, trailing zeros dropped (the pattern "0.##" for two).
std::string LayOutOptionalDecimals(Digits d, int decimals) {
    RoundDigits(d, d.scale + decimals);
    std::string out;
    if (d.negative) out.push_back('-');
    int next = AppendIntegerPart(out, d);
    if (next < d.count) {
        out.push_back('.');
        for (int digPos = d.scale; digPos < 0; ++digPos) out.push_back('0');
        while (next < d.count) out.push_back(d.digits[next++]);
    }
    return out;
}

// The double the digits stand for.
double DigitsValue(const Digits& d) {
    if (d.count == 0) return d.negative ? -0.0 : 0.0;
    char text[64];
    char* p = text;
    std::memcpy(p, d.digits, static_cast<std::size_t>(d.count));
    p += d.count;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, d.scale - d.count).ptr;
    double value = 0.0;
    std::from_chars(text, p, value);
    return d.negative ? -value : value;
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> ParseSpecialWord(std::string_view trimmed) {
    if (trimmed == kPositiveInfinity) return std::numeric_limits<double>::infinity();
    if (trimmed == kNegativeInfinity) return -std::numeric_limits<double>::infinity();
    if (trimmed == kNaN) return std::numeric_limits<double>::quiet_NaN();
    if (!trimmed.empty() && trimmed.front() == '+') {
        trimmed.remove_prefix(1);
        if (trimmed == kPositiveInfinity) return std::numeric_limits<double>::infinity();
        if (trimmed == kNaN) return std::numeric_limits<double>::quiet_NaN();
    }
    return std::nullopt;
}

// The decimal exponent of the leading digit of a validated number text that the library could
// not represent; positive means too large, otherwise too small (zero digits are smallest).
long long LeadingMagnitude(std::string_view number) {
    long long magnitude = 0;
    std::size_t i = 0;
    bool seenPoint = false;
    bool found = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.') {
            seenPoint = true;
        } else if (IsDigit(c)) {
            if (!seenPoint) {
                if (found || c != '0') {
                    found = true;
                    ++magnitude;
                }
            } else if (!found) {
                if (c != '0')
                    found = true;
                else
                    --magnitude;
            }
        } else if (c != ',') {
            break;  // the exponent part
        }
    }
    if (!found) return std::numeric_limits<long long>::min();  // all digits zero
    if (i < number.size()) {
        ++i;  // 'e' or 'E'
        bool negative = false;
        if (number[i] == '+' || number[i] == '-') negative = number[i++] == '-';
        long long exponent = 0;
        for (; i < number.size(); ++i) {
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

template <typename T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    using Unsigned = std::make_unsigned_t<T>;
    const Unsigned limit = negative ? Unsigned(Unsigned(std::numeric_limits<T>::max()) + 1U)
                                    : Unsigned(std::numeric_limits<T>::max());
    Unsigned value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const auto digit = static_cast<Unsigned>(c - '0');
        if (value > (limit - digit) / 10U) return std::nullopt;
        value = static_cast<Unsigned>(value * 10U + digit);
    }
    if (negative) return static_cast<T>(Unsigned(Unsigned(0) - value));
    return static_cast<T>(value);
}

}  // namespace

std::string NumberFormat::FormatGeneral(double value) {
    if (!std::isfinite(value)) return Special(value);
    return LayOutGeneral(ToDigits(value, kDoubleDigits), kDoubleDigits);
}

std::string NumberFormat::FormatGeneral(float value) {
    if (!std::isfinite(value)) return Special(value);
    return LayOutGeneral(ToDigits(value, kFloatDigits), kFloatDigits);
}

std::string NumberFormat::FormatRoundTrip(double value) {
    if (!std::isfinite(value)) return Special(value);
    const Digits shortDigits = ToDigits(value, kDoubleDigits);
    if (DigitsValue(shortDigits) == value) return LayOutGeneral(shortDigits, kDoubleDigits);
    return LayOutGeneral(ToDigits(value, kDoubleRoundTripDigits), kDoubleRoundTripDigits);
}

std::string NumberFormat::FormatRoundTrip(float value) {
    if (!std::isfinite(value)) return Special(value);
    const Digits shortDigits = ToDigits(value, kFloatDigits);
    const double back = DigitsValue(shortDigits);
    if (std::fabs(back) <= std::numeric_limits<float>::max() && static_cast<float>(back) == value) {
        return LayOutGeneral(shortDigits, kFloatDigits);
    }
    return LayOutGeneral(ToDigits(value, kFloatRoundTripDigits), kFloatRoundTripDigits);
}

std::string NumberFormat::FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return Special(value);
    return LayOutFixed(ToDigits(value, kDoubleDigits), std::max(decimals, 0));
}

std::string NumberFormat::FormatFixed(float value, int decimals) {
    if (!std::isfinite(value)) return Special(value);
    return LayOutFixed(ToDigits(value, kFloatDigits), std::max(decimals, 0));
}

std::string NumberFormat::FormatUpToTwoDecimals(double value) {
    if (!std::isfinite(value)) return Special(value);
    return LayOutOptionalDecimals(ToDigits(value, kDoubleDigits), 2);
}

std::string NumberFormat::FormatUpToTwoDecimals(float value) {
    if (!std::isfinite(value)) return Special(value);
    return LayOutOptionalDecimals(ToDigits(value, kFloatDigits), 2);
}

std::string NumberFormat::FormatOneDecimal(double value) {
    return FormatFixed(value, 1);
}

std::string NumberFormat::FormatOneDecimal(float value) {
    return FormatFixed(value, 1);
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    std::size_t i = 0;
    const std::size_t n = trimmed.size();
    bool negative = false;
    if (i < n && (trimmed[i] == '+' || trimmed[i] == '-')) negative = trimmed[i++] == '-';
    const std::size_t start = i;
    bool digits = false;
    bool point = false;
    bool groups = false;
    for (; i < n; ++i) {
        const char c = trimmed[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == ',' && digits && !point) {
            groups = true;
        } else {
            break;
        }
    }
    if (digits && i < n && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (trimmed[j] == '+' || trimmed[j] == '-')) ++j;
        if (j < n && IsDigit(trimmed[j])) {
            while (j < n && IsDigit(trimmed[j])) ++j;
            i = j;
        }
    }
    if (!digits || i != n) return ParseSpecialWord(trimmed);

    std::string_view number = trimmed.substr(start);
    std::string withoutGroups;
    if (groups) {
        withoutGroups.reserve(number.size());
        for (const char c : number) {
            if (c != ',') withoutGroups.push_back(c);
        }
        number = withoutGroups;
    }
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (LeadingMagnitude(number) > 0) return std::nullopt;  // too large for a double
        value = 0.0;
    } else if (result.ec != std::errc() || result.ptr != number.data() + number.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) {
    const std::optional<double> value = ParseDouble(text);
    if (!value) return std::nullopt;
    // Halfway between the largest float and 2^128: from here on single precision overflows.
    constexpr double kOverflow = 0x1.ffffffp+127;
    if (std::isfinite(*value) && std::fabs(*value) >= kOverflow) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::int32_t> NumberFormat::ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> NumberFormat::ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

}  // namespace delve
