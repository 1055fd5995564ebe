/*
 * Judges a backend address by its text alone, without resolving or contacting anything. An address
 * is first refused for forbidden characters, then its scheme is settled, and the rest is cut at
 * the first slash into authority and path. HostOf checks the authority and signals failure with an
 * empty view, which both public checks end up refusing. The helpers return views into the caller's
 * text, so that text must outlive them.
 */
#include "online/backend/BackendAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace delve {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

bool IsHostCharacter(char c) {
    // The character classifiers are undefined for negative values, which a plain char can hold,
    // hence the cast.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) != 0 || c == '.' || c == '-' || c == '_';
}

// The host of the authority "host[:port]" or "[v6][:port]"; empty when the authority is malformed.
std::string_view HostOf(std::string_view authority) {
    if (authority.empty()) return {};
    std::string_view host = authority;
    std::string_view port;
    if (authority.front() == '[') {
        // "[::1]:8080" yields host "[::1]", brackets kept, and port "8080"; anything but a colon
        // after the bracket is malformed.
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        host = authority.substr(0, close + 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return {};
            port = rest.substr(1);
            if (port.empty()) return {};
        }
        const std::string_view inside = host.substr(1, host.size() - 2);
        const bool v6 = !inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':';
        });
        if (!v6) return {};
    } else {
        // The first colon splits, so an unbracketed "::1" leaves an empty host and is refused.
        const std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return {};
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter)) return {};
    }
    // An empty port passes here because it can only mean that no colon was given; a colon with
    // nothing after it has already returned.
    if (!std::all_of(port.begin(), port.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }) ||
        port.size() > 5) {
        return {};
    }
    return host;
}

// The authority of an address after its scheme, up to the first "/".
std::string_view AuthorityOf(std::string_view url, std::string_view scheme) {
    std::string_view rest = url.substr(scheme.size());
    return rest.substr(0, rest.find('/'));
}

bool HasForbiddenCharacters(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '?' || c == '#' || c == '@' || c == '\\';
    });
}

}  // namespace

bool BackendAddress::IsLoopbackHttp(std::string_view url) {
    if (!url.starts_with(kHttp) || HasForbiddenCharacters(url)) return false;
    const std::string_view host = HostOf(AuthorityOf(url, kHttp));
    // Host names ignore case, so "LocalHost" matches too, while the scheme must be lower case.
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "127.0.0.1" || lower == "localhost" || lower == "[::1]";
}

bool BackendAddress::IsAcceptable(std::string_view url, bool allowLoopbackHttp) {
    if (HasForbiddenCharacters(url)) return false;
    std::string_view scheme;
    if (url.starts_with(kHttps)) {
        scheme = kHttps;
    } else if (allowLoopbackHttp && IsLoopbackHttp(url)) {
        scheme = kHttp;
    } else {
        return false;
    }
    const std::string_view authority = AuthorityOf(url, scheme);
    if (HostOf(authority).empty()) return false;
    // Without a slash the path is empty and fails the ending check below; "/x/../Client/" has the
    // right ending but is refused for its dot segment.
    const std::string_view path = url.substr(scheme.size() + authority.size());
    return path.ends_with(kClientPath) && path.find("/../") == std::string_view::npos &&
           path.find("/./") == std::string_view::npos;
}

}  // namespace delve
