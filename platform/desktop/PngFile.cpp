/*
 * Turns RGBA pixels into PNG files and back through libpng's simplified API, working on whole
 * files held in memory. Write checks the picture, encodes it and hands the bytes to the file
 * layer; Read loads the bytes, checks the header's size and then decodes. Both catch the file
 * layer's exceptions and report them through the error text.
 */
#include "platform/desktop/PngFile.h"

#include <png.h>

#include <exception>
#include <string_view>

#include "platform/app/Files.h"

namespace delve::desktop {

std::uint32_t RgbaPicture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Widened before multiplying, so the index is not computed in int. In a picture 4 wide, pixel
    // (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) *
                          4;
    // The fields are public and can disagree, so a buffer too short for its stated size also reads
    // as 0.
    if (i + 3 >= rgba.size()) return 0;
    return (std::uint32_t{rgba[i]} << 24) | (std::uint32_t{rgba[i + 1]} << 16) |
           (std::uint32_t{rgba[i + 2]} << 8) | std::uint32_t{rgba[i + 3]};
}

// On success the error text is left as it was, so callers must go by the result.
bool PngFile::Write(const std::string& path, const RgbaPicture& picture, std::string& error) {
    if (picture.width < 1 || picture.height < 1 || picture.width > kMaxSide ||
        picture.height > kMaxSide ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) *
                                   static_cast<std::size_t>(picture.height) * 4) {
        error = "the picture's size does not match its pixels";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, this pass only works out the encoded size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) {
        error = std::string("the picture could not be encoded: ") + image.message;
        return false;
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, picture.rgba.data(), 0,
                                   nullptr)) {
        error = std::string("the picture could not be encoded: ") + image.message;
        return false;
    }
    // The second pass sets size to the bytes really written.
    bytes.resize(size);
    try {
        app::Files::WriteAtomic(path, bytes);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

std::optional<RgbaPicture> PngFile::Read(const std::string& path, std::string& error) {
    error.clear();
    std::optional<std::string> bytes;
    try {
        bytes = app::Files::ReadIfExists(path);
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes->data(), bytes->size())) {
        error = path + " is not a PNG picture: " + image.message;
        return std::nullopt;
    }
    // Checked before any pixels are allocated: at the limit, they take 8192 * 8192 * 4 bytes, 256
    // MiB.
    if (image.width < 1 || image.height < 1 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        error = path + " is larger than " + std::to_string(kMaxSide) + " pixels on a side";
        return std::nullopt;
    }
    // Makes libpng convert grey, palette or 16-bit files; must precede PNG_IMAGE_SIZE, which
    // depends on the format.
    image.format = PNG_FORMAT_RGBA;
    RgbaPicture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        error = path + " could not be decoded: " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

}  // namespace delve::desktop
