#pragma once
// The one cipher of the local files the player is not meant to read or edit (the save and its
// backup, the configuration cache, the custom info, tournament runs and custom level files).
// Callers name this class, never the algorithm; the key is the product's cipher key.

#include <string>
#include <string_view>

namespace delve {

class Encryptor {
public:
    Encryptor() = delete;

    // The enciphered form of a text: one Base64 text. Throws io::CryptoError when the product has
    // no valid cipher key.
    static std::string Encrypt(std::string_view plainText);
    // The plain text of an enciphered text. Throws io::CryptoError for a text that is not strict
    // Base64 or not enciphered under this key.
    static std::string Decrypt(std::string_view cipherText);
};

}  // namespace delve
