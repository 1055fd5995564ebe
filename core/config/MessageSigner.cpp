/*
 * Signs texts with a keyed hash of their content and checks such signatures. Sign and Verify both
 * go through Hash, which asks ProductSettings for the key at each call, so a text verifies only
 * under the key it was signed with. Content strips the header without checking the signature; a
 * caller that needs a checked text calls Verify first.
 */
#include "core/config/MessageSigner.h"

#include <stdexcept>

#include "core/config/ProductSettings.h"
#include "platform/io/Base64.h"
#include "platform/io/HmacSha256.h"

namespace delve {
namespace {

const std::string& SigningKey() {
    const std::string& key = ProductSettings::Instance().SigningKey();
    if (key.empty()) {
        throw std::runtime_error("No signing key: the product settings lack 'SigningKey'");
    }
    return key;
}

// substr shortens the length to what is there, so a text shorter than the tag compares unequal
// instead of raising.
bool StartsWithTag(std::string_view text) {
    return text.substr(0, MessageSigner::ID.size()) == MessageSigner::ID;
}

}  // namespace

bool MessageSigner::Verify(std::string_view signedText) {
    if (!StartsWithTag(signedText)) return false;
    const std::size_t lineFeed = signedText.find('\n');
    // A tagged text must carry a signature line; without one it cannot be a signed text.
    if (lineFeed == std::string_view::npos) return false;
    // With the 8-character tag and a 44-character signature the line feed is at index 52, and this
    // takes characters 8 to 51.
    const std::string_view signature = signedText.substr(ID.size(), lineFeed - ID.size());
    const std::string expected = Hash(signedText.substr(lineFeed + 1));
    return signature.size() == expected.size() &&
           io::HmacSha256::Equal(io::AsBytes(signature), io::AsBytes(expected));
}

std::string MessageSigner::Content(std::string_view input) {
    if (!StartsWithTag(input)) return std::string(input);
    const std::size_t lineFeed = input.find('\n');
    if (lineFeed == std::string_view::npos) return std::string(input);
    return std::string(input.substr(lineFeed + 1));
}

std::string MessageSigner::Hash(std::string_view input) {
    const io::HmacSha256::Digest digest = io::HmacSha256::Compute(SigningKey(), input);
    return io::Base64::Encode(digest);
}

std::string MessageSigner::Sign(std::string_view input) {
    std::string out(ID);
    out += Hash(input);
    out += '\n';
    out += input;
    return out;
}

// Dropping the old header first keeps it from being signed as part of the content.
std::string MessageSigner::Resign(std::string_view input) {
    return Sign(Content(input));
}

}  // namespace delve
