#pragma once
// The URL-opener stand-in for headless runs and tests: it opens nothing and records every address
// it is given, in order.

#include <string>
#include <vector>

#include "platform/sdk/system/UrlOpener.h"

namespace delve::sdk {

class UrlOpenerLocal final : public UrlOpener {
public:
    void OpenURL(const std::string& url) override { m_opened.push_back(url); }

    [[nodiscard]] const std::vector<std::string>& Opened() const { return m_opened; }
    void Clear() { m_opened.clear(); }

private:
    std::vector<std::string> m_opened;
};

}  // namespace delve::sdk
