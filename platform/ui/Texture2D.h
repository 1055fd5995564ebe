#pragma once
// A picture in memory that the interface draws: a width, a height and 8-bit RGBA pixels, row by
// row from the top (as PNG files store them). Pictures decoded from files and made by code end up
// here.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace delve::ui {

class Texture2D {
public:
    // A transparent picture; sizes below 1 count as 1.
    Texture2D(int width, int height, std::string name = {});

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // x from the left, y from the top; out-of-range coordinates are clamped to the edge.
    [[nodiscard]] engine::Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const engine::Color& color);
    // width * height * 4 bytes, RGBA.
    [[nodiscard]] const std::vector<std::uint8_t>& rgba() const { return m_rgba; }
    // Replaces the pixels; refused (false) when the size does not match.
    bool SetRgba(std::vector<std::uint8_t> rgba);

private:
    [[nodiscard]] std::size_t Index(int x, int y) const;

    int m_width;
    int m_height;
    std::string m_name;
    std::vector<std::uint8_t> m_rgba;
};

}  // namespace delve::ui
