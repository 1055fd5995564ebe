#pragma once
// The signature of the configuration texts shipped inside the app, so that a table edited in an
// installed copy is refused. A signed text is the tag "DIZAVUZU", the Base64 HMAC-SHA256 of the
// content under the product's signing key, one line feed, then the content itself.

#include <string>
#include <string_view>

namespace delve {

class MessageSigner {
public:
    static constexpr std::string_view ID = "DIZAVUZU";

    MessageSigner() = delete;

    // Whether a text is a correctly signed text. A text without the tag, or a tagged text without
    // a line feed after its signature, is not.
    static bool Verify(std::string_view signedText);
    // The content of a signed text (everything after the first line feed; the whole text when
    // there is none); a text without the tag is returned unchanged.
    static std::string Content(std::string_view input);
    // The Base64 HMAC-SHA256 (44 characters) of a content under the product's signing key.
    // Throws std::runtime_error when the product has no signing key.
    static std::string Hash(std::string_view input);
    // ID + Hash(input) + LF + input.
    static std::string Sign(std::string_view input);
    // Sign(Content(input)): signs a text again after its content changed.
    static std::string Resign(std::string_view input);
};

}  // namespace delve
