#pragma once
// Opening an address with the operating system: a web page in the browser, a store link in the
// store. Calls return at once; nothing is answered. The game reaches it through
// UrlOpener::Current(): in tests and headless runs the local stand-in (UrlOpenerLocal) records
// every address; the desktop window installs one that hands web pages to the desktop.

#include <string>

namespace delve::sdk {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void OpenURL(const std::string& url) = 0;

    // The opener in use: the installed one, else a process-wide UrlOpenerLocal.
    static UrlOpener& Current();
    // Installs an opener (not owned; it must outlive its use); nullptr restores the local one.
    // Returns what was installed before (nullptr for the local one).
    static UrlOpener* SetCurrent(UrlOpener* opener);
};

}  // namespace delve::sdk
