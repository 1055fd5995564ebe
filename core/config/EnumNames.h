#pragma once
// Name tables of the enumerations that saves and tables store by member name.
//
// An enumeration gets its table by specialising EnumNames<E> beside its definition:
//
//     template <> struct EnumNames<BlockType> {
//         static constexpr EnumMember<BlockType> kMembers[] = {{BlockType::Grass, "Grass"}, ...};
//     };
//
// Every member is listed in value order, the closing count member included (it has a name too).
// Values that have no member (reserved gaps) have no name: ToString writes them as decimal
// numbers, the way an unnamed value has always been written.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace delve {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

// Specialised once per named enumeration; the primary template is never defined.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    {std::span<const EnumMember<E>>(EnumNames<E>::kMembers)};
};

// Every member of E in declaration order, the count member included.
template <NamedEnum E>
constexpr std::span<const EnumMember<E>> Members() {
    return std::span<const EnumMember<E>>(EnumNames<E>::kMembers);
}

// The name of the member with that value; none for a value without a member. When two members
// share a value the first listed one names it.
template <NamedEnum E>
constexpr std::optional<std::string_view> NameOf(E value) {
    for (const auto& member : Members<E>()) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::nullopt;
}

// True when a member has that value.
template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return NameOf(value).has_value();
}

// The member name of the value, or its decimal number when no member has that value.
template <NamedEnum E>
std::string ToString(E value) {
    if (auto name = NameOf(value)) {
        return std::string(*name);
    }
    using U = std::underlying_type_t<E>;
    // Widen so that char-sized enumerations print as numbers.
    const auto number =
        static_cast<std::conditional_t<std::is_signed_v<U>, long long, unsigned long long>>(
            static_cast<U>(value));
    return std::to_string(number);
}

// The member whose name is exactly the text (case-sensitive, nothing trimmed); none otherwise.
template <NamedEnum E>
constexpr std::optional<E> Parse(std::string_view name) {
    for (const auto& member : Members<E>()) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

// The smallest and largest member values (the count member included).
template <NamedEnum E>
constexpr std::underlying_type_t<E> MinValue() {
    using U = std::underlying_type_t<E>;
    U result = static_cast<U>(Members<E>()[0].value);
    for (const auto& member : Members<E>()) {
        if (static_cast<U>(member.value) < result) {
            result = static_cast<U>(member.value);
        }
    }
    return result;
}

template <NamedEnum E>
constexpr std::underlying_type_t<E> MaxValue() {
    using U = std::underlying_type_t<E>;
    U result = static_cast<U>(Members<E>()[0].value);
    for (const auto& member : Members<E>()) {
        if (static_cast<U>(member.value) > result) {
            result = static_cast<U>(member.value);
        }
    }
    return result;
}

// The integer value of a member, for indexing per-kind arrays.
template <typename E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace delve
