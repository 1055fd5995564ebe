// A downloaded friend picture: any bytes decode to a picture within the friend pictures' bounds
// or give a reason, and never to one larger than those bounds.
#include <cstddef>
#include <cstdint>

#include "online/social/GraphUtil.h"
#include "platform/ui/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = GraphUtil::DecodePicture(fuzz::Text(data, size));
    if (!decoded) {
        DELVE_FUZZ_CHECK(!decoded.Error().empty(), "a refusal without a reason");
        return 0;
    }
    const ui::Texture2D& picture = *decoded.Value();
    DELVE_FUZZ_CHECK(picture.width() > 0 && picture.width() <= GraphUtil::kMaxPictureSide &&
                         picture.height() > 0 && picture.height() <= GraphUtil::kMaxPictureSide,
                     "a picture outside the friend pictures' bounds");
    return 0;
}
