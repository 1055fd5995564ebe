/*
 * Defines the operators an element can compare with, a constexpr function that applies them to two
 * 32-bit integers, and the table of their names.
 */
#pragma once
// The comparison of the comparing elements: the bound value on the left, the element's compare
// value on the right. Any other value compares false.

#include <cstdint>

#include "core/config/EnumNames.h"

namespace delve {

// The explicit numbers keep each operator's value the same when the list is reordered.
enum class UIPropertyCompareEnum : std::int32_t {
    Equal = 0,
    NotEqual = 1,
    LessThan = 2,
    LessThanOrEqual = 3,
    GreaterThan = 4,
    GreaterThanOrEqual = 5,
};

// Operand order matters for the four ordering operators: 3 LessThan 5 is true, 5 LessThan 3 is
// false.
[[nodiscard]] constexpr bool Compare(std::int32_t left, UIPropertyCompareEnum op,
                                     std::int32_t right) {
    switch (op) {
        case UIPropertyCompareEnum::Equal:
            return left == right;
        case UIPropertyCompareEnum::NotEqual:
            return left != right;
        case UIPropertyCompareEnum::LessThan:
            return left < right;
        case UIPropertyCompareEnum::LessThanOrEqual:
            return left <= right;
        case UIPropertyCompareEnum::GreaterThan:
            return left > right;
        case UIPropertyCompareEnum::GreaterThanOrEqual:
            return left >= right;
    }
    // Reached when op holds a number outside the enum, which a cast can produce.
    return false;
}

// A new operator needs a row here as well as a case in Compare.
template <>
struct EnumNames<UIPropertyCompareEnum> {
    static constexpr EnumMember<UIPropertyCompareEnum> kMembers[] = {
        {UIPropertyCompareEnum::Equal, "Equal"},
        {UIPropertyCompareEnum::NotEqual, "NotEqual"},
        {UIPropertyCompareEnum::LessThan, "LessThan"},
        {UIPropertyCompareEnum::LessThanOrEqual, "LessThanOrEqual"},
        {UIPropertyCompareEnum::GreaterThan, "GreaterThan"},
        {UIPropertyCompareEnum::GreaterThanOrEqual, "GreaterThanOrEqual"},
    };
};

}  // namespace delve
