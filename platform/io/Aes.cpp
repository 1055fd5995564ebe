#include "platform/io/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace delve::io {
namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Leaves nothing in the thread's OpenSSL error queue for the next caller to trip over.
[[noreturn]] void Fail(const std::string& message) {
    ERR_clear_error();
    throw CryptoError(message);
}

void CheckKey(std::span<const std::uint8_t> key) {
    if (key.size() != Aes::kKeySize) {
        Fail("AES-256: the key must be 32 bytes, not " + std::to_string(key.size()));
    }
}

// The cipher's implementation, looked up once: a lookup per call costs more than enciphering a
// save. It holds no key; it lives as long as the process (freeing it from a static destructor
// could run after the library has shut down).
const EVP_CIPHER* Cipher() {
    static const EVP_CIPHER* const cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
        // Without a provider to fetch from, the built-in table still names the cipher.
        return fetched != nullptr ? fetched : EVP_aes_256_ecb();
    }();
    return cipher;
}

Context NewContext(std::span<const std::uint8_t> key, bool encrypt) {
    Context ctx(EVP_CIPHER_CTX_new());
    if (!ctx) Fail("AES-256: cannot create a cipher context");
    const EVP_CIPHER* cipher = Cipher();
    const int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr)
                           : EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr);
    if (ok != 1) Fail("AES-256: cannot initialise the cipher");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    return ctx;
}

}  // namespace

Bytes Aes::EncryptEcbPkcs7(std::span<const std::uint8_t> key, std::span<const std::uint8_t> plain) {
    CheckKey(key);
    if (plain.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) {
        Fail("AES-256: the text is too long to encipher");
    }
    Context ctx = NewContext(key, true);
    Bytes out(plain.size() + kBlockSize);
    int written = 0;
    if (EVP_EncryptUpdate(ctx.get(), out.data(), &written, plain.data(),
                          static_cast<int>(plain.size())) != 1) {
        Fail("AES-256: enciphering failed");
    }
    int last = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        Fail("AES-256: enciphering failed");
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

Bytes Aes::DecryptEcbPkcs7(std::span<const std::uint8_t> key,
                           std::span<const std::uint8_t> cipher) {
    CheckKey(key);
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        Fail("AES-256: a cipher text is a positive multiple of 16 bytes, not " +
             std::to_string(cipher.size()));
    }
    if (cipher.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) {
        Fail("AES-256: the cipher text is too long");
    }
    Context ctx = NewContext(key, false);
    Bytes out(cipher.size() + kBlockSize);
    int written = 0;
    if (EVP_DecryptUpdate(ctx.get(), out.data(), &written, cipher.data(),
                          static_cast<int>(cipher.size())) != 1) {
        Fail("AES-256: deciphering failed");
    }
    int last = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        Fail("AES-256: bad padding (another key or a damaged cipher text)");
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return out;
}

}  // namespace delve::io
