#pragma once
// The kinds of value a bindable field holds, one per field marker: a reactive int, long, float,
// bool, text or big number.

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/numbers/BigDouble.h"

namespace delve {

enum class PropertyValueKind { Int = 0, Long = 1, Float = 2, Bool = 3, String = 4, BigDouble = 5 };

// The kind of a value type; only the six kinds are bindable.
template <class V>
inline constexpr bool kIsPropertyValue =
    std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::int64_t> ||
    std::is_same_v<V, float> || std::is_same_v<V, bool> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, BigDouble>;

template <class V>
constexpr PropertyValueKind KindOf() {
    static_assert(kIsPropertyValue<V>,
                  "bindable fields hold int, long, float, bool, text or BigDouble");
    if constexpr (std::is_same_v<V, std::int32_t>)
        return PropertyValueKind::Int;
    else if constexpr (std::is_same_v<V, std::int64_t>)
        return PropertyValueKind::Long;
    else if constexpr (std::is_same_v<V, float>)
        return PropertyValueKind::Float;
    else if constexpr (std::is_same_v<V, bool>)
        return PropertyValueKind::Bool;
    else if constexpr (std::is_same_v<V, std::string>)
        return PropertyValueKind::String;
    else
        return PropertyValueKind::BigDouble;
}

}  // namespace delve
