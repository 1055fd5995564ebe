#pragma once
// Which addresses the game opens. The cross-promotion rows and the page settings can be changed
// by the remote configuration, so an outside text never chooses what the device opens: only a
// web page over https ("https://" and a host, no blanks or control characters), the store page of
// an app ("market://details?id=" and a valid package name, nothing after it) and the social
// network's page of the maker ("fb://page/" and digits). Any other address ("file:", "intent:",
// "javascript:", another app's own scheme) is refused by the callers and logged by its scheme.

#include <string>
#include <string_view>

namespace delve {

class OpenableAddress {
public:
    static constexpr std::string_view kStorePrefix = "market://details?id=";
    static constexpr std::string_view kSocialPagePrefix = "fb://page/";
    static constexpr std::string_view kWebPrefix = "https://";
    // The longest package name taken.
    static constexpr std::size_t kMaxPackageName = 255;

    OpenableAddress() = delete;

    [[nodiscard]] static bool IsOpenable(std::string_view address);
    // The Java package-name form Android takes for an app: at least two parts joined by dots,
    // each a letter followed by letters, digits or underscores.
    [[nodiscard]] static bool IsPackageName(std::string_view name);
    // How a refused address is named in a log line: its scheme (the letters, digits and "+-."
    // before the first ':', at most 16 of them), or "no scheme". The rest of an outside text is
    // never logged.
    [[nodiscard]] static std::string SchemeOf(std::string_view address);

    // Opens the address with a view intent of the Android bridge when it may be opened; a refused
    // address, or a bridge call that fails, is logged (naming `what`) and opens nothing. True
    // when it was handed to the bridge.
    static bool OpenWithViewIntent(const std::string& address, std::string_view what);
};

}  // namespace delve
