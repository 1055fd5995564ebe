#pragma once
// A picture element: a sprite named by its resource path, tinted by the element's colour, drawn
// whole, sliced, tiled or filled in part (a progress bar: the fill amount, 0 to 1, of the
// picture along the fill method). A texture set on the image's material (slot "_MainTex")
// replaces the sprite, as friend pictures loaded from files do.

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace delve::ui {

class Material;
class Texture2D;

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Image() = default;
    explicit Image(std::string sprite) : m_sprite(std::move(sprite)) {}
    Image(const Image&) = default;

    [[nodiscard]] const std::string& sprite() const { return m_sprite; }
    void SetSprite(std::string path) { m_sprite = std::move(path); }
    // A sprite shown instead of the sprite while set (a selectable's state swaps it); empty when
    // none.
    [[nodiscard]] const std::string& overrideSprite() const { return m_overrideSprite; }
    void SetOverrideSprite(std::string path) { m_overrideSprite = std::move(path); }
    // The sprite drawn.
    [[nodiscard]] const std::string& activeSprite() const {
        return m_overrideSprite.empty() ? m_sprite : m_overrideSprite;
    }

    [[nodiscard]] Type type() const { return m_type; }
    void SetType(Type type) { m_type = type; }
    [[nodiscard]] FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    [[nodiscard]] int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    // Clamped to 0..1; a value that is not a number is ignored.
    [[nodiscard]] float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool value) { m_preserveAspect = value; }

    // The material the image is drawn with; images share the default one until given their own.
    [[nodiscard]] const std::shared_ptr<Material>& material() const;
    // nullptr goes back to the default material.
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }
    // The material's main texture, or nullptr.
    [[nodiscard]] std::shared_ptr<Texture2D> mainTexture() const;

    // The material every image starts with.
    [[nodiscard]] static const std::shared_ptr<Material>& DefaultMaterial();

private:
    std::string m_sprite;
    std::string m_overrideSprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    int m_fillOrigin = 0;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
    std::shared_ptr<Material> m_material;
};

}  // namespace delve::ui
