/*
 * Limits the fill amount and chooses between an image's own material and the shared default.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Material.h"
#include "platform/ui/Texture2D.h"

namespace delve::ui {

void Image::SetFillAmount(float amount) {
    // std::clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(amount)) return;
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

const std::shared_ptr<Material>& Image::material() const {
    return m_material ? m_material : DefaultMaterial();
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
    return material()->mainTexture();
}

const std::shared_ptr<Material>& Image::DefaultMaterial() {
    // Built on the first call and kept, so material() can return a reference to it.
    static const std::shared_ptr<Material> material = std::make_shared<Material>();
    return material;
}

}  // namespace delve::ui
