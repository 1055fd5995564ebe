// The desktop's URL opener hands only https pages on, and only when it may open pages; every
// address is recorded and any other scheme is logged by its scheme alone.
#include "platform/desktop/DesktopUrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/Log.h"

namespace delve::desktop {
namespace {

TEST(DesktopUrlOpenerTest, OnlyWebPagesAreHandedToTheDesktop) {
    DesktopUrlOpener opener(false);  // a test opens no browser
    io::LogCapture log;
    const std::vector<std::string> asked = {"https://a.test/page", "market://details?id=a.b",
                                            "fb://page/1", "file:///etc/passwd",
                                            "javascript:alert(1)", "https://a.test/x y"};
    for (const std::string& url : asked) opener.OpenURL(url);
    EXPECT_EQ(opener.Requested(), asked);
    EXPECT_TRUE(opener.HandedOn().empty()) << "a closed desktop is handed nothing";
    EXPECT_TRUE(log.Contains("\"file\""));
    EXPECT_TRUE(log.Contains("\"javascript\""));
    EXPECT_FALSE(log.Contains("passwd"));
}

}  // namespace
}  // namespace delve::desktop
