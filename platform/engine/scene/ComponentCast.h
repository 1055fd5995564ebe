#pragma once
// The component queries ask "is this component a T?" of every component they pass, many times a
// frame. A dynamic_cast walks the class hierarchy each time; here the answer is worked out once
// per pair of concrete class and asked-for class (by one dynamic_cast) and kept as the pointer
// offset it gave, so later answers are two table reads. The answers are those of dynamic_cast.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace delve::engine {

template <class T>
[[nodiscard]] T* ComponentCast(Component* component);
template <class T>
[[nodiscard]] const T* ComponentCast(const Component* component);

namespace detail {

// What the table holds for a concrete class not yet asked about, and for one that is no T.
inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t kCastNone = PTRDIFF_MAX;

// Per asked-for class: by concrete class number, the offset from the Component to the T.
template <class T>
std::vector<std::ptrdiff_t>& CastTable() {
    static std::vector<std::ptrdiff_t> table;
    return table;
}

}  // namespace detail

template <class T>
T* ComponentCast(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if (component == nullptr) return nullptr;
    if constexpr (std::is_same_v<Plain, Component>) {
        return component;
    } else {
        const auto index = static_cast<std::size_t>(component->classIndex());
        std::vector<std::ptrdiff_t>& table = detail::CastTable<Plain>();
        if (index >= table.size()) table.resize(index + 1, detail::kCastUnknown);
        std::ptrdiff_t& offset = table[index];
        if (offset == detail::kCastUnknown) {
            Plain* cast = dynamic_cast<Plain*>(component);
            offset = cast == nullptr
                         ? detail::kCastNone
                         : reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component);
            return cast;
        }
        if (offset == detail::kCastNone) return nullptr;
        return reinterpret_cast<Plain*>(reinterpret_cast<char*>(component) + offset);
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<std::remove_cv_t<T>>(const_cast<Component*>(component));
}

}  // namespace delve::engine
