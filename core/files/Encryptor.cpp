/*
 * Enciphers and deciphers texts with a cipher object built from the product's key for each call,
 * so no key copy is kept here between calls.
 */
#include "core/files/Encryptor.h"

#include "core/config/ProductSettings.h"
#include "core/files/RijndaelEncryptor.h"

namespace delve {

std::string Encryptor::Encrypt(std::string_view plainText) {
    const RijndaelEncryptor cipher(ProductSettings::Instance().CipherKey());
    return cipher.Encrypt(plainText);
}

std::string Encryptor::Decrypt(std::string_view cipherText) {
    const RijndaelEncryptor cipher(ProductSettings::Instance().CipherKey());
    return cipher.Decrypt(cipherText);
}

}  // namespace delve
