/*
 * Keeps named floats and colours in two separate maps, so one name can hold both a float and a
 * colour. Each write raises m_version, even one that repeats the stored value.
 */
#include "platform/engine/rendering/Material.h"

namespace delve::engine {

void Material::SetFloat(std::string_view property, float value) {
    // std::less<> in the map type lets find take the string_view directly; a std::string is built
    // only for a new property.
    auto it = m_floats.find(property);
    if (it == m_floats.end()) {
        m_floats.emplace(std::string(property), value);
    } else {
        it->second = value;
    }
    ++m_version;
}

float Material::GetFloat(std::string_view property) const {
    const auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}

// Tells a stored 0 from a property that was never set; GetFloat returns 0 for both.
bool Material::HasFloat(std::string_view property) const {
    return m_floats.find(property) != m_floats.end();
}

void Material::SetColor(std::string_view property, const Color& value) {
    auto it = m_colors.find(property);
    if (it == m_colors.end()) {
        m_colors.emplace(std::string(property), value);
    } else {
        it->second = value;
    }
    ++m_version;
}

// Searches the named colours only; the main colour is not among them.
std::optional<Color> Material::GetColor(std::string_view property) const {
    const auto it = m_colors.find(property);
    if (it == m_colors.end()) return std::nullopt;
    return it->second;
}

}  // namespace delve::engine
