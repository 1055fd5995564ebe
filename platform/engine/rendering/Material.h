#pragma once
// What a mesh is drawn with: a name, a main colour, named float and colour properties that shaders
// read ("_Amplitude"), and a render queue (lower draws first; 2000 opaque, 3000 transparent).
// Renderers share a material until code asks a renderer for its own copy.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace delve::engine {

class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string name = "Default Material", Color color = Color::white())
        : m_name(std::move(name)), m_color(color) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const Color& color() const { return m_color; }
    void SetColor(const Color& color) {
        m_color = color;
        ++m_version;
    }

    [[nodiscard]] int renderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) {
        m_renderQueue = queue;
        ++m_version;
    }

    void SetFloat(std::string_view property, float value);
    // 0 when the property was never set.
    [[nodiscard]] float GetFloat(std::string_view property) const;
    [[nodiscard]] bool HasFloat(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    [[nodiscard]] std::optional<Color> GetColor(std::string_view property) const;

    // Rises with every change, so a renderer can tell when to refresh what it uploaded.
    [[nodiscard]] unsigned long version() const { return m_version; }

private:
    std::string m_name;
    Color m_color;
    int m_renderQueue = kOpaqueQueue;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    unsigned long m_version = 0;
};

}  // namespace delve::engine
