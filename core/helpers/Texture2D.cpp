/*
 * Keeps a picture's size and its pixel buffer in step by checking both before anything is stored.
 */
#include "core/helpers/Texture2D.h"

#include <utility>

namespace delve {

Texture2D::Texture2D(int width, int height)
    : m_width(width > 0 ? width : 0),
      m_height(height > 0 ? height : 0),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4u, 0) {}

bool Texture2D::Replace(int width, int height, std::vector<std::uint8_t> rgba) {
    // Negative sizes must go first: cast to size_t they would become huge counts.
    if (width < 0 || height < 0) return false;
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
        return false;
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    return true;
}

}  // namespace delve
