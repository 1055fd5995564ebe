/*
 * Hands web addresses to the desktop's browser and records what was asked for. OpenURL notes every
 * request first, then drops addresses IsWebPage refuses with a warning that names their scheme
 * alone, and passes the rest to SDL if opening is switched on.
 */
#include "platform/desktop/DesktopUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/io/Log.h"

namespace delve::desktop {
namespace {

constexpr std::string_view kWeb = "https://";

bool IsWebPage(std::string_view url) {
    // The prefix is compared case-sensitively, and an address that is the bare prefix is refused
    // too.
    if (!url.starts_with(kWeb) || url.size() == kWeb.size()) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

// The scheme of an address for a log line, never the rest of it.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    // A colon later than index 16 is taken for part of some other text, which keeps long pieces of
    // an address out of the log.
    if (colon == std::string_view::npos || colon == 0 || colon > 16) return "no scheme";
    const std::string_view scheme = url.substr(0, colon);
    const bool plain = std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '+' || c == '-' || c == '.';
    });
    return plain ? std::string(scheme) : "no scheme";
}

}  // namespace

void DesktopUrlOpener::OpenURL(const std::string& url) {
    m_requested.push_back(url);
    if (!IsWebPage(url)) {
        io::Log::Warning("The desktop opens no \"" + SchemeOf(url) + "\" address");
        return;
    }
    if (!m_openPages) return;
    // Recorded before the attempt, so an address SDL fails to open is in this list as well.
    m_handedOn.push_back(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        io::Log::Warning(std::string("The desktop could not open a web page: ") + SDL_GetError());
    }
}

}  // namespace delve::desktop
