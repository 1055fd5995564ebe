#pragma once
// Strict standard Base64: the alphabet A-Z a-z 0-9 + /, "=" padding to a multiple of 4, no line
// breaks. Decoding accepts exactly what Encode writes and nothing else: no blanks or line breaks,
// no other alphabet, no missing or misplaced padding, no stray bits in the last character.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/io/CryptoError.h"

namespace delve::io {

class Base64 {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }
    // Throws CryptoError naming the first fault and its position.
    static Bytes Decode(std::string_view text);
    // The same without an exception: nothing when the text is not strict Base64.
    static std::optional<Bytes> TryDecode(std::string_view text);
};

}  // namespace delve::io
