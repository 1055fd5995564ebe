/*
 * Judges an address before it is contacted: Root takes the graph's base address,
 * IsAcceptablePicture an address found in an answer. Both first refuse blanks, control characters
 * and backslashes, then let Split cut the address into an origin and a rest, and leave scheme,
 * host and port to BackendAddress. They differ in what may follow the origin.
 */
#include "online/social/GraphAddress.h"

#include <algorithm>

#include "online/backend/BackendAddress.h"

namespace delve {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";

bool HasControlOrBlank(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and would
        // count as a blank.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F || c == '\\';
    });
}

// The origin (scheme and authority) of an address and what follows it ("" or from "/", "?" or
// "#" on); none without an http or https scheme.
std::optional<std::pair<std::string_view, std::string_view>> Split(std::string_view url) {
    std::size_t schemeLength = 0;
    if (url.starts_with(kHttps)) {
        schemeLength = kHttps.size();
    } else if (url.starts_with(kHttp)) {
        schemeLength = kHttp.size();
    } else {
        return std::nullopt;
    }
    const std::size_t end = url.find_first_of("/?#", schemeLength);
    const std::size_t cut = end == std::string_view::npos ? url.size() : end;
    return std::make_pair(url.substr(0, cut), url.substr(cut));
}

// An origin by the backend address's rule for scheme, host and port.
bool IsAcceptableOrigin(std::string_view origin, bool allowLoopbackHttp) {
    if (origin.find('@') != std::string_view::npos) return false;
    return BackendAddress::IsAcceptable(
        std::string(origin) + std::string(BackendAddress::kClientPath), allowLoopbackHttp);
}

}  // namespace

std::optional<std::string> GraphAddress::Root(std::string_view url, bool allowLoopbackHttp) {
    if (HasControlOrBlank(url)) return std::nullopt;
    if (url.ends_with('/')) url.remove_suffix(1);
    const auto parts = Split(url);
    if (!parts || !parts->second.empty()) return std::nullopt;
    if (!IsAcceptableOrigin(parts->first, allowLoopbackHttp)) return std::nullopt;
    return std::string(url);
}

bool GraphAddress::IsAcceptablePicture(std::string_view url, bool allowLoopbackHttp) {
    if (HasControlOrBlank(url)) return false;
    const auto parts = Split(url);
    if (!parts) return false;
    if (parts->second.starts_with('#')) return false;
    return IsAcceptableOrigin(parts->first, allowLoopbackHttp);
}

bool GraphAddress::IsLoopbackHttp(std::string_view url) {
    const auto parts = Split(url);
    if (!parts || !url.starts_with(kHttp)) return false;
    return BackendAddress::IsLoopbackHttp(std::string(parts->first) + "/");
}

}  // namespace delve
