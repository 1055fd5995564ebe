#pragma once
// A picture in memory: its size and its pixels, four bytes (red, green, blue, alpha) per pixel,
// row by row from the top. What the PNG files of the data folder are read into and written from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace delve {

class Texture2D {
public:
    Texture2D() = default;
    // A texture of the given size, every pixel transparent black; negative sizes count as 0.
    Texture2D(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    [[nodiscard]] std::vector<std::uint8_t>& pixels() { return m_pixels; }

    // Takes a new size and pixels; false (and no change) when their count does not match.
    bool Replace(int width, int height, std::vector<std::uint8_t> rgba);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace delve
