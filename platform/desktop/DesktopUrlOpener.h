#pragma once
// The desktop's URL opener: a web page over https is handed to the desktop's own opener (the
// browser); any other address (a store link, a social page, another scheme) has no handler on a
// desktop and is only logged by its scheme. Every address is recorded, in order. A screenshot
// run keeps the desktop closed: with `openPages` off nothing is handed on.

#include <string>
#include <vector>

#include "platform/sdk/system/UrlOpener.h"

namespace delve::desktop {

class DesktopUrlOpener final : public sdk::UrlOpener {
public:
    explicit DesktopUrlOpener(bool openPages) : m_openPages(openPages) {}

    void OpenURL(const std::string& url) override;

    [[nodiscard]] const std::vector<std::string>& Requested() const { return m_requested; }
    // The addresses handed to the desktop.
    [[nodiscard]] const std::vector<std::string>& HandedOn() const { return m_handedOn; }

private:
    bool m_openPages;
    std::vector<std::string> m_requested;
    std::vector<std::string> m_handedOn;
};

}  // namespace delve::desktop
