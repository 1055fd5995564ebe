/*
 * Decides by prefix whether an address may be opened, and hands accepted ones to the Android
 * bridge. Each accepted prefix has its own test for the text behind it, and an address with none
 * of the prefixes is refused. OpenWithViewIntent runs that decision first, so a refused address
 * never reaches the bridge.
 */
#include "services/xpromo/OpenableAddress.h"

#include <algorithm>
#include <exception>

#include "platform/io/Log.h"
#include "platform/sdk/system/AndroidBridge.h"

namespace delve {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlankOrControl(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20 without
    // this cast.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

}  // namespace

bool OpenableAddress::IsOpenable(std::string_view address) {
    if (address.starts_with(kWebPrefix)) {
        const std::string_view rest = address.substr(kWebPrefix.size());
        // A host must follow; "https:///path" names none.
        if (rest.empty() || rest.front() == '/') return false;
        return std::none_of(address.begin(), address.end(), IsBlankOrControl);
    }
    if (address.starts_with(kStorePrefix)) {
        return IsPackageName(address.substr(kStorePrefix.size()));
    }
    if (address.starts_with(kSocialPagePrefix)) {
        const std::string_view id = address.substr(kSocialPagePrefix.size());
        // all_of is true for an empty range, so the empty id needs its own test.
        return !id.empty() && std::all_of(id.begin(), id.end(), IsAsciiDigit);
    }
    return false;
}

bool OpenableAddress::IsPackageName(std::string_view name) {
    if (name.empty() || name.size() > kMaxPackageName) return false;
    int parts = 0;
    std::size_t start = 0;
    // The bound includes size() so that a trailing dot yields one more, empty part: "a.b." reaches
    // start 4 with size 4 and is refused.
    while (start <= name.size()) {
        // Without a further dot, find gives npos; min turns it into the end of the name, and start
        // then passes size() and ends the loop.
        const std::size_t dot = std::min(name.find('.', start), name.size());
        const std::string_view part = name.substr(start, dot - start);
        if (part.empty() || !IsAsciiLetter(part.front())) return false;
        for (char c : part) {
            if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
        }
        ++parts;
        start = dot + 1;
    }
    return parts >= 2;
}

std::string OpenableAddress::SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    // The colon's index is the scheme's length: 5 for "https:", while 0 or more than 16 gives "no
    // scheme".
    if (colon == std::string_view::npos || colon == 0 || colon > 16) return "no scheme";
    const std::string_view scheme = address.substr(0, colon);
    const bool plain = std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '+' || c == '-' || c == '.';
    });
    return plain ? std::string(scheme) : "no scheme";
}

bool OpenableAddress::OpenWithViewIntent(const std::string& address, std::string_view what) {
    if (!IsOpenable(address)) {
        io::Log::Warning("Not opening " + std::string(what) + ": the scheme \"" +
                         SchemeOf(address) + "\" is not one the game opens");
        return false;
    }
    // A throwing bridge call becomes a log line and false, so callers need not catch
    // std::exception from it.
    try {
        sdk::AndroidBridge::Current().OpenUri(address);
        return true;
    } catch (const std::exception& e) {
        io::Log::Warning("Opening " + std::string(what) + " failed: " + e.what());
    }
    return false;
}

}  // namespace delve
