/*
 * Keeps textures by slot name; setting nullptr removes the slot, so an absent entry is what marks
 * it empty.
 */
#include "platform/ui/Material.h"

#include "platform/ui/Texture2D.h"

namespace delve::ui {

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view slot) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    const auto it = m_textures.find(slot);
    return it == m_textures.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string slot, std::shared_ptr<Texture2D> texture) {
    if (texture) {
        m_textures[std::move(slot)] = std::move(texture);
    } else {
        m_textures.erase(slot);
    }
}

}  // namespace delve::ui
