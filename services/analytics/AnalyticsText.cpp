/*
 * Turns floating-point values into text in two stages. Round lets std::to_chars do the rounding
 * and keeps sign, digits and exponent; Format then places the decimal point or writes an exponent.
 * GeneralOf handles not-a-number, the infinities and zero first, so the two stages see only finite
 * values other than zero.
 */
#include "services/analytics/AnalyticsText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace delve {
namespace {

// The value rounded to `digits` significant digits: its sign, the digits without trailing zeros
// (at least one) and the decimal exponent of the first digit.
struct Rounded {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

template <class T>
Rounded Round(T value, int digits) {
    std::array<char, 64> buffer{};
    // The precision counts digits after the point, hence digits - 1. With 7 digits, 1234.5 prints
    // as 1.234500e+03 and becomes digits 12345, exponent 3.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::scientific, digits - 1);
    Rounded out;
    if (error != std::errc()) return out;
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    if (!text.empty() && text.front() == '-') {
        out.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') out.digits.push_back(c);
    }
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    if (e != std::string_view::npos) {
        std::string_view exponent = text.substr(e + 1);
        // std::from_chars does not accept a leading plus sign.
        if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), out.exponent);
    }
    return out;
}

std::string Format(const Rounded& r, int digits) {
    std::string out = r.negative ? "-" : "";
    const int count = static_cast<int>(r.digits.size());
    if (r.exponent > -5 && r.exponent < digits) {
        if (r.exponent < 0) {
            out += "0.";
            // 0.00125 has digits 125 and exponent -3, so two zeros follow the point.
            out.append(static_cast<std::size_t>(-r.exponent - 1), '0');
            out += r.digits;
        } else if (count <= r.exponent + 1) {
            out += r.digits;
            // 1200 is kept as 12 with exponent 3, so two zeros are put back.
            out.append(static_cast<std::size_t>(r.exponent + 1 - count), '0');
        } else {
            // 12345 with exponent 3 splits into 1234 and 5.
            out.append(r.digits, 0, static_cast<std::size_t>(r.exponent + 1));
            out += '.';
            out.append(r.digits, static_cast<std::size_t>(r.exponent + 1));
        }
        return out;
    }
    out += r.digits.front();
    if (count > 1) {
        out += '.';
        out.append(r.digits, 1);
    }
    out += r.exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(r.exponent);
    // The exponent has at least two digits: E+07, but E+120.
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

template <class T>
std::string GeneralOf(T value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal to 0 and so loses its sign here.
    if (value == 0) return "0";
    return Format(Round(value, digits), digits);
}

}  // namespace

std::string AnalyticsText::Of(float value) {
    return GeneralOf(value, kFloatDigits);
}

std::string AnalyticsText::Of(double value) {
    return GeneralOf(value, kDoubleDigits);
}

}  // namespace delve
