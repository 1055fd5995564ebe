// PNG decoding: any bytes decode to a picture within the size limit or give a reason, and a
// decoded picture encodes to a PNG that decodes to the same pixels.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/helpers/PngTexture.h"
#include "platform/ui/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = PngTexture::Decode(fuzz::Text(data, size));
    if (!decoded) {
        DELVE_FUZZ_CHECK(!decoded.Error().empty(), "a refusal without a reason");
        return 0;
    }
    const ui::Texture2D& picture = *decoded.Value();
    DELVE_FUZZ_CHECK(picture.width() > 0 && picture.width() <= PngTexture::kMaxSide &&
                         picture.height() > 0 && picture.height() <= PngTexture::kMaxSide,
                     "a picture outside the size limit");
    const auto encoded = PngTexture::Encode(picture);
    DELVE_FUZZ_CHECK(encoded && !encoded.Value().empty(), encoded.Error());
    const auto again = PngTexture::Decode(encoded.Value());
    DELVE_FUZZ_CHECK(again && again.Value()->width() == picture.width() &&
                         again.Value()->height() == picture.height() &&
                         again.Value()->rgba() == picture.rgba(),
                     "the picture changed on its way through PNG");
    return 0;
}
