#include "platform/io/RichText.h"

#include <array>
#include <cctype>

namespace delve::io {
namespace {

// The tag names of the markup; opening tags may carry "=value" (and quad its attributes).
constexpr std::array<std::string_view, 6> kTags = {"color", "b", "i", "size", "material", "quad"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

// The length of the markup tag that starts at `at` (a '<'), or 0 when none does.
std::size_t TagLength(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view inside = text.substr(at + 1, close - at - 1);
    const bool closing = !inside.empty() && inside.front() == '/';
    if (closing) inside.remove_prefix(1);
    std::size_t nameEnd = 0;
    while (nameEnd < inside.size() && std::isalpha(static_cast<unsigned char>(inside[nameEnd])))
        ++nameEnd;
    const std::string_view name = inside.substr(0, nameEnd);
    const std::string_view rest = inside.substr(nameEnd);
    for (const std::string_view tag : kTags) {
        if (!SameLetters(name, tag)) continue;
        // A closing tag is the bare name; an opening one the name, or the name with a value.
        if (closing ? rest.empty()
                    : rest.empty() || rest.front() == '=' || rest.front() == ' ') {
            return close - at + 1;
        }
    }
    return 0;
}

}  // namespace

std::string PlainText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (const std::size_t length = TagLength(text, i); length > 0) {
                i += length;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace delve::io
