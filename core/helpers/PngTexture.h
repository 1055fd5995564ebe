#pragma once
// Pictures kept as PNG files in the app's persistent data folder (the profile pictures of the
// social screens), read into and written from the interface's pictures. A file is "/" plus its name
// under the folder. Names are built from outside input (a social id plus ".png"), so a name is
// accepted only when it is letters, digits, "_" and
// "-", optionally followed by one extension of letters and digits: nothing can reach outside the
// folder.

#include <memory>
#include <string>
#include <string_view>

#include "core/config/Result.h"
#include "platform/ui/Texture2D.h"

namespace delve {

class PngTexture {
public:
    // The decoder refuses pictures larger than this on either side.
    static constexpr int kMaxSide = 8192;

    PngTexture() = delete;

    // The picture of the file, at the picture's own size (the size asked for is what the caller
    // expects, 120 by 120 for profile pictures). nullptr without a log line when the file does not
    // exist; nullptr with a warning when it cannot be read or is not a valid PNG, or when the name
    // is refused.
    static std::shared_ptr<ui::Texture2D> LoadPNGAsTexture2D(std::string_view fileName, int width,
                                                             int height);

    // Encodes the texture as PNG and writes it, replacing any file of that name (atomically: a
    // failed write leaves the old file whole). False with a warning when it cannot be encoded or
    // written, or when the name is refused.
    static bool SaveTexture2DAsPNG(const ui::Texture2D& texture, std::string_view fileName);

    // Whether a file name is accepted (see above).
    [[nodiscard]] static bool IsSafeFileName(std::string_view fileName);

    // The decoding and encoding alone: the picture or the PNG bytes, else what failed. `maxSide`
    // tightens the side limit for pictures from outside (it is checked on the header, before any
    // pixel memory is taken).
    [[nodiscard]] static Result<std::shared_ptr<ui::Texture2D>> Decode(std::string_view bytes,
                                                                       int maxSide = kMaxSide);
    [[nodiscard]] static Result<std::string> Encode(const ui::Texture2D& texture);

private:
    static std::string PathOf(std::string_view fileName);
};

}  // namespace delve
