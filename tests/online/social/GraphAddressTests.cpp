// The graph root and picture addresses that are taken, over a table.
#include "online/social/GraphAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace delve {
namespace {

TEST(GraphAddress, TheRootIsAnHttpsOriginAloneOrALoopbackOneWhereAllowed) {
    struct Case {
        std::string url;
        std::optional<std::string> strict;    // as the product's
        std::optional<std::string> loopback;  // as a test's
    };
    // What comes back is the origin, not the text as given: a lone trailing slash is dropped and a
    // port such as 8443 is kept. A path, a query, a user part, a space, another scheme or empty
    // text gives nullopt under either flag.
    const std::vector<Case> cases = {
        {"https://graph.example", "https://graph.example", "https://graph.example"},
        {"https://graph.example/", "https://graph.example", "https://graph.example"},
        {"https://graph.example:8443", "https://graph.example:8443", "https://graph.example:8443"},
        {"http://127.0.0.1:5000", std::nullopt, "http://127.0.0.1:5000"},
        {"http://localhost:5000/", std::nullopt, "http://localhost:5000"},
        {"http://graph.example", std::nullopt, std::nullopt},
        {"https://graph.example/v2", std::nullopt, std::nullopt},
        {"https://graph.example?x=1", std::nullopt, std::nullopt},
        {"https://user@graph.example", std::nullopt, std::nullopt},
        {"https://graph example", std::nullopt, std::nullopt},
        {"ftp://graph.example", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphAddress::Root(c.url, false), c.strict) << c.url;
        EXPECT_EQ(GraphAddress::Root(c.url, true), c.loopback) << c.url;
    }
}

// Unlike the root, a picture address may carry a path and a query, and the answer is a plain yes
// or no. A user part, a space or a line break still refuses it.
TEST(GraphAddress, PicturesAreHttpsWithAnyPathAndQuery) {
    struct Case {
        std::string url;
        bool strict;
        bool loopback;
    };
    const std::vector<Case> cases = {
        {"https://cdn.example/p/1.png?stp=c0&oh=ab", true, true},
        {"https://cdn.example", true, true},
        {"http://127.0.0.1:4000/pictures/1.png", false, true},
        {"http://cdn.example/1.png", false, false},
        {"http://10.0.0.1/1.png", false, false},
        {"https://evil@cdn.example/1.png", false, false},
        {"https://cdn.example/a b.png", false, false},
        {"https://cdn.example/\n.png", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"//cdn.example/1.png", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphAddress::IsAcceptablePicture(c.url, false), c.strict) << c.url;
        EXPECT_EQ(GraphAddress::IsAcceptablePicture(c.url, true), c.loopback) << c.url;
    }
    // Both halves must hold, the plain http scheme and a loopback host; each false case breaks
    // just one of them.
    EXPECT_TRUE(GraphAddress::IsLoopbackHttp("http://127.0.0.1:4000"));
    EXPECT_FALSE(GraphAddress::IsLoopbackHttp("https://127.0.0.1:4000"));
    EXPECT_FALSE(GraphAddress::IsLoopbackHttp("http://graph.example"));
}

}  // namespace
}  // namespace delve
