// Strict Base64: a text decodes only when it is exactly what encoding its bytes writes, the
// throwing and the optional decoder agree, and any bytes encode to a text that decodes to them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/io/Base64.h"
#include "platform/io/CryptoError.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = fuzz::Text(data, size);

    const std::optional<io::Bytes> decoded = io::Base64::TryDecode(input);
    bool threw = false;
    try {
        const io::Bytes bytes = io::Base64::Decode(input);
        DELVE_FUZZ_CHECK(decoded && bytes == *decoded, "the two decoders differ");
    } catch (const io::CryptoError&) {
        threw = true;
    }
    DELVE_FUZZ_CHECK(threw == !decoded.has_value(), "the two decoders differ");
    if (decoded) {
        DELVE_FUZZ_CHECK(io::Base64::Encode(*decoded) == input, "a second text of the same bytes");
    }

    const std::string encoded = io::Base64::Encode(std::span<const std::uint8_t>(data, size));
    const std::optional<io::Bytes> back = io::Base64::TryDecode(encoded);
    DELVE_FUZZ_CHECK(
        back && std::equal(back->begin(), back->end(), data, data + size) && back->size() == size,
        encoded);
    return 0;
}
