/*
 * Makes version 4 GUIDs from 16 random bytes and formats them as text. The bytes come from the
 * installed source if there is one, otherwise from OpenSSL, and both pass through the same bit
 * setting.
 */
#include "platform/io/Guid.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <utility>

namespace delve::io {
namespace {

Guid::ByteSource& InstalledSource() {
    static Guid::ByteSource source;
    return source;
}

}  // namespace

Guid::ByteSource Guid::SetByteSource(ByteSource source) {
    ByteSource previous = std::move(InstalledSource());
    InstalledSource() = std::move(source);
    return previous;
}

std::array<std::uint8_t, 16> Guid::NewBytes() {
    std::array<std::uint8_t, 16> bytes{};
    if (const ByteSource& source = InstalledSource()) {
        source(bytes.data(), bytes.size());
    } else if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        ERR_clear_error();
        throw CryptoError("GUID: the random source failed");
    }
    // Six bits are fixed whatever the source gave: 0xFF becomes 0x4F in byte 6 and 0xBF in byte 8.
    // The other 122 bits stay as drawn.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return bytes;
}

std::string Guid::ToText(const std::array<std::uint8_t, 16>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, which makes 32 digits and 4 dashes, the 36
        // characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

std::string Guid::NewText() {
    return ToText(NewBytes());
}

}  // namespace delve::io
