#pragma once
// The cipher of the enciphered local files: AES-256 in ECB mode with PKCS7 padding over the UTF-8
// text, written as one standard Base64 text. One object per call, keyed by a 32-byte key text.

#include <string>
#include <string_view>

namespace delve {

class RijndaelEncryptor {
public:
    // Throws io::CryptoError when the key is not 32 bytes (the message never holds the key).
    explicit RijndaelEncryptor(std::string_view key);
    ~RijndaelEncryptor();
    RijndaelEncryptor(const RijndaelEncryptor&) = delete;
    RijndaelEncryptor& operator=(const RijndaelEncryptor&) = delete;

    // The Base64 cipher text of a text.
    [[nodiscard]] std::string Encrypt(std::string_view plainText) const;
    // The plain text of a Base64 cipher text. Throws io::CryptoError for a text that is not strict
    // Base64 or whose padding is wrong after deciphering (another key, a damaged file).
    [[nodiscard]] std::string Decrypt(std::string_view cipherText) const;

private:
    std::string m_key;
};

}  // namespace delve
