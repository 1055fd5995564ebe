#pragma once
// CRC-32 (ISO-HDLC, the zlib and PNG checksum): the checksum of the remote configuration texts.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/io/CryptoError.h"

namespace delve::io {

class Crc32 {
public:
    Crc32() = delete;

    static std::uint32_t Compute(std::span<const std::uint8_t> bytes) { return Update(0, bytes); }
    static std::uint32_t Compute(std::string_view text) { return Update(0, AsBytes(text)); }
    // Continues a checksum over more bytes: Update(Compute(a), b) == Compute(a + b).
    static std::uint32_t Update(std::uint32_t crc, std::span<const std::uint8_t> bytes);
};

}  // namespace delve::io
