#pragma once
// Decimal texts of machine numbers in the one culture the game writes and reads everywhere
// (British English: '.' as decimal point, ',' as group separator, '-' and '+' as signs,
// "Infinity", "-Infinity" and "NaN" for the special values). Saves, tables, settings and
// screens all go through these functions so that a number always reads back as it was written.
//
// Formatting first rounds a double to 15 significant digits (a float to 7), then lays the digits
// out; fixed patterns round those digits again, midpoints away from zero. Parsing is strict:
// anything that is not a whole number text gives no value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace delve {

class NumberFormat {
public:
    // General form: at most 15 (double) or 7 (float) significant digits, trailing zeros and a
    // trailing point dropped; fixed notation for 1e-4 <= |value| < 1e15 (1e7 for floats), else
    // one digit, the point, the digits, "E", a sign and at least two exponent digits (1.5E+20).
    [[nodiscard]] static std::string FormatGeneral(double value);
    [[nodiscard]] static std::string FormatGeneral(float value);

    // Round-trip form: the general form when it reads back to the same value, otherwise the
    // general form with 17 (double) or 9 (float) significant digits.
    [[nodiscard]] static std::string FormatRoundTrip(double value);
    [[nodiscard]] static std::string FormatRoundTrip(float value);

    // Fixed notation with exactly `decimals` decimals (0 and more; no group separators), for
    // example 1.5 with 2 decimals is "1.50". A value that rounds to zero has no minus sign.
    [[nodiscard]] static std::string FormatFixed(double value, int decimals);
    [[nodiscard]] static std::string FormatFixed(float value, int decimals);

    // The pattern "0.##": at least one integer digit, at most two decimals, no trailing zeros
    // (2.5 is "2.5", 2.499 is "2.5", 3 is "3", 0.001 is "0").
    [[nodiscard]] static std::string FormatUpToTwoDecimals(double value);
    [[nodiscard]] static std::string FormatUpToTwoDecimals(float value);

    // The pattern "0.0": exactly one decimal (2 is "2.0", 2.45 is "2.5").
    [[nodiscard]] static std::string FormatOneDecimal(double value);
    [[nodiscard]] static std::string FormatOneDecimal(float value);

    // A decimal text: optional white space around it, an optional leading sign, digits with ','
    // group separators before the decimal point, an optional '.' and decimals, an optional
    // exponent ("e" or "E", optional sign, digits); or "Infinity", "-Infinity", "NaN". Values
    // too large for the type give no value; values too small become zero. Floats are read as a
    // double first and then rounded to single precision.
    [[nodiscard]] static std::optional<double> ParseDouble(std::string_view text);
    [[nodiscard]] static std::optional<float> ParseFloat(std::string_view text);

    // An integer text: optional white space around it, an optional leading sign, decimal digits
    // only (no separators, no point). Values outside the type give no value.
    [[nodiscard]] static std::optional<std::int32_t> ParseInt(std::string_view text);
    [[nodiscard]] static std::optional<std::int64_t> ParseLong(std::string_view text);
};

}  // namespace delve
