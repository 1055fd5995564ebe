// PNG decoding: any bytes decode to a picture within the size limit or give a reason, and a
// decoded picture encodes to a PNG that decodes to the same pixels.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/helpers/PngTexture.h"
#include "core/helpers/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::shared_ptr<Texture2D> picture = PngTexture::Decode(fuzz::Text(data, size), error);
    if (!picture) {
        DELVE_FUZZ_CHECK(!error.empty(), "a refusal without a reason");
        return 0;
    }
    DELVE_FUZZ_CHECK(picture->width() > 0 && picture->width() <= PngTexture::kMaxSide &&
                         picture->height() > 0 && picture->height() <= PngTexture::kMaxSide,
                     "a picture outside the size limit");
    const std::string encoded = PngTexture::Encode(*picture, error);
    DELVE_FUZZ_CHECK(!encoded.empty(), error);
    const std::shared_ptr<Texture2D> again = PngTexture::Decode(encoded, error);
    DELVE_FUZZ_CHECK(again && again->width() == picture->width() &&
                         again->height() == picture->height() &&
                         again->pixels() == picture->pixels(),
                     "the picture changed on its way through PNG");
    return 0;
}
