#pragma once
// The one way a value becomes the text of an analytics parameter or user property: integers in
// decimal, booleans "True" and "False", enumerations by member name, and decimals in the general
// number format of the "en-GB" culture: at most 15 significant digits for a double and 7 for a
// float, trailing zeros dropped, fixed notation while the decimal exponent is above -5 and below
// the digit count, exponent notation otherwise ("1E-05", "1E+15", "1.5E+20"). Zero, negative
// zero included, is "0". Not-a-number is "NaN" and the infinities are "Infinity" and "-Infinity",
// plain words every analytics tool keeps as they are.

#include <concepts>
#include <string>
#include <type_traits>

#include "core/config/EnumNames.h"

namespace delve {

class AnalyticsText {
public:
    static constexpr int kDoubleDigits = 15;
    static constexpr int kFloatDigits = 7;

    AnalyticsText() = delete;

    [[nodiscard]] static std::string Of(bool value) { return value ? "True" : "False"; }
    template <std::integral T>
    requires(!std::same_as<T, bool>) [[nodiscard]] static std::string Of(T value) {
        return std::to_string(value);
    }
    [[nodiscard]] static std::string Of(double value);
    [[nodiscard]] static std::string Of(float value);
    template <NamedEnum E>
    [[nodiscard]] static std::string Of(E value) {
        return ToString(value);
    }
};

}  // namespace delve
