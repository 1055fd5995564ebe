#pragma once
// The parameter dictionary of a template's instantiation: text keys to values of any type (an
// index, an enumeration value, a big number, a text, a runner or a record). Every context of the
// new subtree gets the same dictionary and reads the keys it knows. A text given as a C string is
// kept as a std::string.
//
//   PropertyParameters{{"HeroIndex", 3}, {"SkillsEnum", SkillsEnum::TapBoost}}

#include <any>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "core/binding/BindingError.h"

namespace delve {

class PropertyParameters {
public:
    PropertyParameters() = default;
    PropertyParameters(std::initializer_list<std::pair<const std::string, std::any>> values);

    // Adds or replaces a value.
    PropertyParameters& Set(std::string key, std::any value);

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] bool empty() const { return m_values.empty(); }
    [[nodiscard]] std::size_t size() const { return m_values.size(); }
    // The value under key, or nullptr.
    [[nodiscard]] const std::any* Find(std::string_view key) const;

    // The value under key; nothing when the key is absent. A value of another type is the
    // caller's mistake and raises BindingError.
    template <class T>
    [[nodiscard]] std::optional<T> Get(std::string_view key) const {
        const std::any* value = Find(key);
        if (value == nullptr) return std::nullopt;
        if (const T* typed = std::any_cast<T>(value)) return *typed;
        ThrowWrongType(key, typeid(T), value->type());
    }

private:
    [[noreturn]] static void ThrowWrongType(std::string_view key, const std::type_info& wanted,
                                            const std::type_info& held);
    static std::any Normalise(std::any value);

    std::map<std::string, std::any, std::less<>> m_values;
};

}  // namespace delve
