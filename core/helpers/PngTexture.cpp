/*
 * Turns PNG bytes into RGBA textures and back, and loads or saves them under the persistent data
 * path. Decode and Encode work on memory only and report failure as a Result. The two file
 * functions wrap them: they check the name, build the path, move the bytes, and turn every failed
 * Result or std::exception into a warning plus nullptr or false. No state is kept between calls.
 */
#include "core/helpers/PngTexture.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// Narrower than IsNameChar: '_' and '-' may stand in the name but not in its extension.
bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void WarnRead(std::string_view reason) {
    io::Log::Warning("Caught serializationException: " + std::string(reason) +
                     " while reading PNG file.");
}

void WarnWrite(std::string_view reason) {
    io::Log::Warning("Caught serializationException: " + std::string(reason) +
                     " while writing PNG data.");
}

}  // namespace

// Scans the name part, then at most one extension. "42_a.png" stops at the dot and passes on
// "png"; "a.b.png" fails at its second dot, "a." has nothing after the dot, and "../a" fails
// because no name character comes first.
bool PngTexture::IsSafeFileName(std::string_view fileName) {
    std::size_t i = 0;
    while (i < fileName.size() && IsNameChar(fileName[i])) ++i;
    if (i == 0) return false;
    if (i == fileName.size()) return true;
    if (fileName[i] != '.' || i + 1 == fileName.size()) return false;
    for (std::size_t j = i + 1; j < fileName.size(); ++j) {
        if (!IsAlnum(fileName[j])) return false;
    }
    return true;
}

std::string PngTexture::PathOf(std::string_view fileName) {
    return app::Application::Instance().PersistentDataPath() + "/" + std::string(fileName);
}

Result<std::shared_ptr<ui::Texture2D>> PngTexture::Decode(std::string_view bytes, int maxSide) {
    // The clamp keeps the limit within 1 to kMaxSide, so a zero or negative argument becomes 1 and
    // the unsigned casts below cannot wrap.
    maxSide = std::clamp(maxSide, 1, kMaxSide);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        std::string message = image.message[0] != '\0' ? image.message : "not a PNG image";
        png_image_free(&image);
        return Result<std::shared_ptr<ui::Texture2D>>::Failure(std::move(message));
    }
    // Bounds the buffer allocated below: at the full 8192 by 8192 it takes 8192 * 8192 * 4 =
    // 268,435,456 bytes.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide)) {
        std::string message = "the picture is " + std::to_string(image.width) + " by " +
                              std::to_string(image.height) +
                              " pixels, larger than the largest accepted";
        // A begun read holds decoder state until it is finished or freed, so leaving between the
        // two calls has to free it.
        png_image_free(&image);
        return Result<std::shared_ptr<ui::Texture2D>>::Failure(std::move(message));
    }
    // Set between begin and finish, this makes libpng convert palette, grey or opaque pictures to
    // four bytes per pixel, which the buffer size relies on.
    image.format = PNG_FORMAT_RGBA;
    const std::size_t width = image.width;
    const std::size_t height = image.height;
    std::vector<std::uint8_t> pixels(width * height * 4u);
    // A row stride of 0 means tightly packed rows, here width * 4 bytes each.
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        std::string message =
            image.message[0] != '\0' ? image.message : "the picture data is damaged";
        png_image_free(&image);
        return Result<std::shared_ptr<ui::Texture2D>>::Failure(std::move(message));
    }
    auto texture =
        std::make_shared<ui::Texture2D>(static_cast<int>(width), static_cast<int>(height));
    texture->SetRgba(std::move(pixels));
    return Result<std::shared_ptr<ui::Texture2D>>::Ok(std::move(texture));
}

Result<std::string> PngTexture::Encode(const ui::Texture2D& texture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only computes the encoded size and stores it in `size`; the second
    // call then writes into a string of that length.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, texture.rgba().data(), 0, nullptr) ==
        0) {
        return Result<std::string>::Failure(
            image.message[0] != '\0' ? image.message : "the texture cannot be encoded");
    }
    std::string out(size, '\0');
    if (png_image_write_to_memory(&image, out.data(), &size, 0, texture.rgba().data(), 0,
                                  nullptr) == 0) {
        return Result<std::string>::Failure(
            image.message[0] != '\0' ? image.message : "the texture cannot be encoded");
    }
    // `size` goes into the second call as the capacity and comes back as the bytes written, so the
    // string is cut to the actual PNG data.
    out.resize(size);
    return Result<std::string>::Ok(std::move(out));
}

std::shared_ptr<ui::Texture2D> PngTexture::LoadPNGAsTexture2D(std::string_view fileName, int width,
                                                              int height) {
    (void)width;
    (void)height;
    // Has to come before PathOf, which joins the name to the folder without checking it.
    if (!IsSafeFileName(fileName)) {
        WarnRead("the file name is not made of letters, digits, '_' and '-'");
        return nullptr;
    }
    std::optional<std::string> bytes;
    try {
        bytes = app::Files::ReadIfExists(PathOf(fileName));
    } catch (const std::exception& e) {
        WarnRead(e.what());
        return nullptr;
    }
    if (!bytes) return nullptr;
    auto decoded = Decode(*bytes);
    if (!decoded) {
        WarnRead(decoded.Error());
        return nullptr;
    }
    return std::move(decoded).Value();
}

bool PngTexture::SaveTexture2DAsPNG(const ui::Texture2D& texture, std::string_view fileName) {
    if (!IsSafeFileName(fileName)) {
        WarnWrite("the file name is not made of letters, digits, '_' and '-'");
        return false;
    }
    // Encoding is complete before the disk is touched, so a texture that cannot be encoded leaves
    // an existing file as it was.
    const auto encoded = Encode(texture);
    if (!encoded) {
        WarnWrite(encoded.Error());
        return false;
    }
    try {
        app::Files::WriteAtomic(PathOf(fileName), encoded.Value());
    } catch (const std::exception& e) {
        WarnWrite(e.what());
        return false;
    }
    return true;
}

}  // namespace delve
