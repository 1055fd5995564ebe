#pragma once
// The error of the cipher, signature and encoding helpers: a wrong key size, a damaged or foreign
// cipher text (bad padding), text that is not strict Base64, a failing random source. The message
// says what was wrong; it never holds a key or the data.
//
// Also the byte-buffer type the helpers share and the two views between text and bytes.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace delve::io {

using Bytes = std::vector<std::uint8_t>;

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a text (UTF-8 stays UTF-8), without copying.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Bytes as a text, unchanged.
inline std::string ToText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace delve::io
