#pragma once
// What an image is drawn with: a name and named texture slots ("_MainTex" is the picture).
// Materials are shared between images until code copies one to change it for one image.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace delve::ui {

class Texture2D;

class Material {
public:
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(std::string name = "Default UI Material") : m_name(std::move(name)) {}
    // A copy has the same textures (shared) and can then be changed on its own.
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    [[nodiscard]] const std::string& name() const { return m_name; }
    // nullptr when the slot is empty.
    [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(std::string_view slot) const;
    void SetTexture(std::string slot, std::shared_ptr<Texture2D> texture);
    [[nodiscard]] std::shared_ptr<Texture2D> mainTexture() const {
        return GetTexture(kMainTexture);
    }

private:
    std::string m_name;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> m_textures;
};

}  // namespace delve::ui
