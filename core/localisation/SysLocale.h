#pragma once
// The phone's default locale as text ("zh_CN", "en_US", ...), read through the platform bridge.
// The language choice needs it to tell the two written Chinese languages apart.

#include <string>

namespace delve {

class SysLocale {
public:
    SysLocale() = delete;

    // java.util.Locale.getDefault().toString() through the bridge. Where the bridge has no such
    // class (the desktop, tests without a script) it is the operating system's own locale.
    static std::string getSystemLocale();
};

}  // namespace delve
