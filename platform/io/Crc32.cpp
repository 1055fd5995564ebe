#include "platform/io/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace delve::io {

std::uint32_t Crc32::Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    uLong value = crc;
    // zlib takes the length as a uInt: feed very long buffers in pieces.
    constexpr std::size_t kPiece = std::numeric_limits<uInt>::max();
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t n = std::min(kPiece, bytes.size() - offset);
        value = crc32(value, bytes.data() + offset, static_cast<uInt>(n));
        offset += n;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace delve::io
