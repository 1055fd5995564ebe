#include "core/helpers/PngTexture.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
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

std::shared_ptr<Texture2D> PngTexture::Decode(std::string_view bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        error = image.message[0] != '\0' ? image.message : "not a PNG image";
        png_image_free(&image);
        return nullptr;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide)) {
        error = "the picture is " + std::to_string(image.width) + " by " +
                std::to_string(image.height) + " pixels, larger than the largest accepted";
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    const std::size_t width = image.width;
    const std::size_t height = image.height;
    std::vector<std::uint8_t> pixels(width * height * 4u);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        error = image.message[0] != '\0' ? image.message : "the picture data is damaged";
        png_image_free(&image);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>();
    texture->Replace(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
    return texture;
}

std::string PngTexture::Encode(const Texture2D& texture, std::string& error) {
    if (texture.width() <= 0 || texture.height() <= 0) {
        error = "the texture is empty";
        return {};
    }
    if (texture.pixels().size() != static_cast<std::size_t>(texture.width()) *
                                       static_cast<std::size_t>(texture.height()) * 4u) {
        error = "the texture's pixels do not match its size";
        return {};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, texture.pixels().data(), 0, nullptr) ==
        0) {
        error = image.message[0] != '\0' ? image.message : "the texture cannot be encoded";
        return {};
    }
    std::string out(size, '\0');
    if (png_image_write_to_memory(&image, out.data(), &size, 0, texture.pixels().data(), 0,
                                  nullptr) == 0) {
        error = image.message[0] != '\0' ? image.message : "the texture cannot be encoded";
        return {};
    }
    out.resize(size);
    return out;
}

std::shared_ptr<Texture2D> PngTexture::LoadPNGAsTexture2D(std::string_view fileName, int width,
                                                          int height) {
    (void)width;
    (void)height;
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
    std::string error;
    auto texture = Decode(*bytes, error);
    if (!texture) WarnRead(error);
    return texture;
}

bool PngTexture::SaveTexture2DAsPNG(const Texture2D& texture, std::string_view fileName) {
    if (!IsSafeFileName(fileName)) {
        WarnWrite("the file name is not made of letters, digits, '_' and '-'");
        return false;
    }
    std::string error;
    const std::string data = Encode(texture, error);
    if (data.empty()) {
        WarnWrite(error);
        return false;
    }
    try {
        app::Files::WriteAtomic(PathOf(fileName), data);
    } catch (const std::exception& e) {
        WarnWrite(e.what());
        return false;
    }
    return true;
}

}  // namespace delve
