/*
 * Turns text into Base64 cipher text and back: encrypting enciphers and then encodes, decrypting
 * runs the same steps in reverse. The constructor checks the key length, so both methods can rely
 * on it.
 */
#include "core/files/RijndaelEncryptor.h"

#include <openssl/crypto.h>

#include "platform/io/Aes.h"
#include "platform/io/Base64.h"

namespace delve {

RijndaelEncryptor::RijndaelEncryptor(std::string_view key) : m_key(key) {
    if (m_key.size() != io::Aes::kKeySize) {
        // The destructor does not run when the constructor throws, so the copied key is wiped
        // here.
        OPENSSL_cleanse(m_key.data(), m_key.size());
        throw io::CryptoError("The file cipher needs a key of 32 bytes, not " +
                              std::to_string(key.size()));
    }
}

// The key does not linger in freed memory.
RijndaelEncryptor::~RijndaelEncryptor() {
    OPENSSL_cleanse(m_key.data(), m_key.size());
}

std::string RijndaelEncryptor::Encrypt(std::string_view plainText) const {
    return io::Base64::Encode(io::Aes::EncryptEcbPkcs7(m_key, plainText));
}

std::string RijndaelEncryptor::Decrypt(std::string_view cipherText) const {
    const io::Bytes cipher = io::Base64::Decode(cipherText);
    return io::ToText(io::Aes::DecryptEcbPkcs7(m_key, cipher));
}

}  // namespace delve
