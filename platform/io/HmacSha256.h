#pragma once
// HMAC-SHA256: the signature of the shipped configuration texts. Keys of any length.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/io/CryptoError.h"

namespace delve::io {

class HmacSha256 {
public:
    static constexpr std::size_t kDigestSize = 32;
    using Digest = std::array<std::uint8_t, kDigestSize>;

    HmacSha256() = delete;

    // Throws CryptoError only when the library itself fails.
    static Digest Compute(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);
    static Digest Compute(std::string_view key, std::string_view message) {
        return Compute(AsBytes(key), AsBytes(message));
    }

    // Compares two signatures in time that does not depend on where they differ.
    static bool Equal(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);
};

}  // namespace delve::io
