#pragma once
// AES-256 in ECB mode with PKCS7 padding: the cipher of the app's enciphered local files. Every
// 16-byte block is enciphered on its own; 1 to 16 bytes of padding are always appended. A fresh
// cipher context is made per call and no key is kept. Errors throw CryptoError.

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/io/CryptoError.h"

namespace delve::io {

class Aes {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    Aes() = delete;

    // Throws CryptoError when the key is not 32 bytes.
    static Bytes EncryptEcbPkcs7(std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> plain);
    // Throws CryptoError when the key is not 32 bytes, the length is not a positive multiple of 16,
    // or the padding is wrong after deciphering (another key, a damaged text).
    static Bytes DecryptEcbPkcs7(std::span<const std::uint8_t> key,
                                 std::span<const std::uint8_t> cipher);

    static Bytes EncryptEcbPkcs7(std::string_view key, std::string_view plain) {
        return EncryptEcbPkcs7(AsBytes(key), AsBytes(plain));
    }
    static Bytes DecryptEcbPkcs7(std::string_view key, std::span<const std::uint8_t> cipher) {
        return DecryptEcbPkcs7(AsBytes(key), cipher);
    }
};

}  // namespace delve::io
