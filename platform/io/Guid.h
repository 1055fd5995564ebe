#pragma once
// Random (version 4) GUIDs from the system's cryptographic random source, as the usual lower-case
// text of 8-4-4-4-12 hexadecimal digits. A simulated run installs a source of its own, so that the
// identifiers it makes come out the same every time it is played.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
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

    // Fills a buffer with random bytes.
    using ByteSource = std::function<void(std::uint8_t* bytes, std::size_t count)>;
    // Replaces the system's source for every later GUID; an empty one puts it back. Returns the
    // source installed before (empty for the system's).
    static ByteSource SetByteSource(ByteSource source);
};

}  // namespace delve::io
