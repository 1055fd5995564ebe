#include "platform/io/HmacSha256.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

namespace delve::io {
namespace {

struct MacContextDeleter {
    void operator()(EVP_MAC_CTX* ctx) const { EVP_MAC_CTX_free(ctx); }
};

[[noreturn]] void Fail(const char* message) {
    ERR_clear_error();
    throw CryptoError(message);
}

}  // namespace

HmacSha256::Digest HmacSha256::Compute(std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> message) {
    // Looking the algorithm up costs far more than a short message: once per process (the
    // fetched algorithm may be shared by threads, and is kept until the process ends).
    static EVP_MAC* const mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (mac == nullptr) Fail("HMAC-SHA256: the HMAC algorithm is not available");
    std::unique_ptr<EVP_MAC_CTX, MacContextDeleter> ctx(EVP_MAC_CTX_new(mac));
    if (!ctx) Fail("HMAC-SHA256: cannot create a context");

    char digestName[] = "SHA256";
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
        OSSL_PARAM_construct_end(),
    };
    // An empty key still needs a valid pointer: a null key means "keep the previous key".
    static const std::uint8_t kNoKey = 0;
    const std::uint8_t* keyData = key.empty() ? &kNoKey : key.data();
    if (EVP_MAC_init(ctx.get(), keyData, key.size(), params) != 1) {
        Fail("HMAC-SHA256: cannot initialise");
    }
    if (!message.empty() && EVP_MAC_update(ctx.get(), message.data(), message.size()) != 1) {
        Fail("HMAC-SHA256: cannot sign");
    }
    Digest digest{};
    std::size_t length = 0;
    if (EVP_MAC_final(ctx.get(), digest.data(), &length, digest.size()) != 1 ||
        length != kDigestSize) {
        Fail("HMAC-SHA256: cannot finish");
    }
    return digest;
}

bool HmacSha256::Equal(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace delve::io
