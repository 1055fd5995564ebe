/*
 * Converts between float colours and the byte buffer. Pixel reads and writes find their bytes
 * through Index, which relies on the buffer holding exactly width * height * 4 bytes.
 */
#include "platform/ui/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace delve::ui {

namespace {
std::uint8_t ToByte(float v) {
    // The negated test sends NaN to 0 as well, so lround never sees it. Further down, 0.5 gives
    // 127.5 and rounds to 128.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_name(std::move(name)),
      m_rgba(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4, 0) {}

// In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
std::size_t Texture2D::Index(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
            static_cast<std::size_t>(x)) *
           4;
}

engine::Color Texture2D::GetPixel(int x, int y) const {
    const std::size_t i = Index(x, y);
    return {m_rgba[i] / 255.0f, m_rgba[i + 1] / 255.0f, m_rgba[i + 2] / 255.0f,
            m_rgba[i + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const engine::Color& color) {
    const std::size_t i = Index(x, y);
    m_rgba[i] = ToByte(color.r);
    m_rgba[i + 1] = ToByte(color.g);
    m_rgba[i + 2] = ToByte(color.b);
    m_rgba[i + 3] = ToByte(color.a);
}

bool Texture2D::SetRgba(std::vector<std::uint8_t> rgba) {
    // A buffer of another size would break the bounds Index counts on; the old pixels stay.
    if (rgba.size() != m_rgba.size()) return false;
    m_rgba = std::move(rgba);
    return true;
}

}  // namespace delve::ui
