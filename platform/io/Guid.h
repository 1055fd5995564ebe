#pragma once
// Random (version 4) GUIDs from the system's cryptographic random source, as the usual lower-case
// text of 8-4-4-4-12 hexadecimal digits.

#include <array>
#include <cstdint>
#include <string>

#include "platform/io/CryptoError.h"

namespace delve::io {

class Guid {
public:
    Guid() = delete;

    // Throws CryptoError when the random source fails.
    static std::string NewText();
    // The 16 bytes with the version (4) and variant (10xx) bits set.
    static std::array<std::uint8_t, 16> NewBytes();
    static std::string ToText(const std::array<std::uint8_t, 16>& bytes);
};

}  // namespace delve::io
