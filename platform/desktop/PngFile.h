#pragma once
// PNG pictures of the desktop backend: screenshots written out, and the pictures of sprites read
// in. Pixels are 8-bit RGBA, row by row from the top. Reading never throws: a missing or broken
// file gives no picture and a message.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace delve::desktop {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4

    // The pixel at x from the left and y from the top, as 0xRRGGBBAA (0 outside the picture).
    [[nodiscard]] std::uint32_t Pixel(int x, int y) const;
};

class PngFile {
public:
    // Pictures larger than this on either side are refused.
    static constexpr int kMaxSide = 8192;

    PngFile() = delete;

    // Encodes and writes the picture atomically; false with the reason in `error`.
    static bool Write(const std::string& path, const RgbaPicture& picture, std::string& error);
    // The picture of a file, or nothing with the reason in `error` (empty when the file does not
    // exist).
    static std::optional<RgbaPicture> Read(const std::string& path, std::string& error);
};

}  // namespace delve::desktop
