/*
 * Stores instantiation parameters, passing each value through Normalise on its way in, whether it
 * comes from the constructor or from Set, so that lookups by exact type find text under one type.
 */
#include "core/binding/PropertyParameters.h"

namespace delve {

PropertyParameters::PropertyParameters(
    std::initializer_list<std::pair<const std::string, std::any>> values) {
    // Assignment lets a repeated key replace the earlier value: the last pair in the list wins.
    for (const auto& [key, value] : values) m_values[key] = Normalise(value);
}

PropertyParameters& PropertyParameters::Set(std::string key, std::any value) {
    m_values[std::move(key)] = Normalise(std::move(value));
    return *this;
}

bool PropertyParameters::Has(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

const std::any* PropertyParameters::Find(std::string_view key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

std::any PropertyParameters::Normalise(std::any value) {
    // The cast matches only an exact const char*; a null pointer becomes an empty text, since
    // building a std::string from null is undefined.
    if (const auto* text = std::any_cast<const char*>(&value)) {
        return std::string(*text != nullptr ? *text : "");
    }
    return value;
}

void PropertyParameters::ThrowWrongType(std::string_view key, const std::type_info& wanted,
                                        const std::type_info& held) {
    throw BindingError("The parameter \"" + std::string(key) + "\" holds a " + held.name() +
                       ", not a " + wanted.name());
}

}  // namespace delve
