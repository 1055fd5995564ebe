#pragma once
// Small helpers over streams and sequences shared by the game's code.

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "core/EnumNames.h"

namespace delve {

class RXExt {
public:
    // The member of T named by the text. Names compare case-sensitively and blanks around the
    // text are ignored; a decimal number (optionally signed) gives the value of that number,
    // which must lie within the values of T's members. Any other text raises
    // std::invalid_argument.
    template <NamedEnum T>
    static T ToEnum(std::string_view text);

private:
    static std::string_view TrimBlanks(std::string_view text);
    [[noreturn]] static void ThrowNotAMember(std::string_view text);
    [[noreturn]] static void ThrowOutOfRange(std::string_view text);
};

template <NamedEnum T>
T RXExt::ToEnum(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (auto member = Parse<T>(trimmed)) {
        return *member;
    }
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') ThrowNotAMember(text);  // no "+-5"
    }
    if (digits.empty() ||
        !(digits.front() == '-' || (digits.front() >= '0' && digits.front() <= '9'))) {
        ThrowNotAMember(text);
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc::result_out_of_range) {
        ThrowOutOfRange(text);
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        ThrowNotAMember(text);
    }
    if (number < static_cast<long long>(MinValue<T>()) ||
        number > static_cast<long long>(MaxValue<T>())) {
        ThrowOutOfRange(text);
    }
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(number));
}

}  // namespace delve
