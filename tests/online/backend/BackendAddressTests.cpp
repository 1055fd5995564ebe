// Which base addresses the backend client takes: the session ticket goes wherever the base
// points, so only an unmistakable https address of the client API is taken, and plain http only
// to this machine when the caller allows it.
#include "online/backend/BackendAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/backend/PlayFabService.h"
#include "platform/io/Log.h"
#include "tests/core/config/TestProduct.h"

namespace delve {
namespace {

TEST(BackendAddressTests, OnlyAnHttpsClientAddressOrALoopbackOneWhereAllowedIsTaken) {
    struct Case {
        std::string url;
        bool product;   // taken from the product or the remote configuration
        bool loopback;  // taken where loopback http is allowed
    };
    const std::vector<Case> cases = {
        {"https://T3S.backend.example.com/Client/", true, true},
        {"https://backend.example.com:8443/v1/Client/", true, true},
        {"https://[2001:db8::1]/Client/", true, true},
        {"http://127.0.0.1:8080/Client/", false, true},
        {"http://localhost:9/Client/", false, true},
        {"http://[::1]:9/Client/", false, true},
        {"http://backend.example.com/Client/", false, false},
        {"http://127.0.0.1.evil.example/Client/", false, false},
        {"http://127.0.0.1@evil.example/Client/", false, false},
        {"https://user:secret@backend.example.com/Client/", false, false},
        {"https://backend.example.com/Client", false, false},
        {"https://backend.example.com/Client/Login", false, false},
        {"https://backend.example.com/Client/?x=1", false, false},
        {"https://backend.example.com/Client/#x", false, false},
        {"https://backend.example.com/a b/Client/", false, false},
        {"https://backend.example.com/../Client/", false, false},
        {"https://backend.example.com\\x/Client/", false, false},
        {"https://backend.example.com/Client/\n", false, false},
        {"https:///Client/", false, false},
        {"https://:443/Client/", false, false},
        {"https://host:99999999/Client/", false, false},
        {"ftp://backend.example.com/Client/", false, false},
        {"file:///Client/", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackendAddress::IsAcceptable(c.url, false), c.product) << c.url;
        EXPECT_EQ(BackendAddress::IsAcceptable(c.url, true), c.loopback) << c.url;
    }
}

TEST(BackendAddressTests, ARefusedBaseIsLoggedWithoutItsSecretsAndLeavesNothingToSendTo) {
    io::LogCapture log;
    {
        testing::ScopedProduct product(testing::TestProductText());
        PlayFabService::DestroyInstanceForTests();
        EXPECT_EQ(PlayFabService::Instance().BaseUrl(), "https://T3S.backend.test.invalid/Client/");
        EXPECT_FALSE(PlayFabService::Instance().SetBaseUrl("http://evil.example/Client/?t=1"));
        EXPECT_EQ(PlayFabService::Instance().BaseUrl(), "https://T3S.backend.test.invalid/Client/");
        EXPECT_TRUE(PlayFabService::Instance().SetBaseUrl("http://127.0.0.1:1/Client/"));
        EXPECT_EQ(PlayFabService::Instance().BaseUrl(), "http://127.0.0.1:1/Client/");
        EXPECT_TRUE(PlayFabService::Instance().SetBaseUrl(""));
    }
    std::string text = testing::TestProductText();
    text.replace(text.find("https://{TitleId}"), 17, "http://{TitleId}");
    testing::ScopedProduct plain(text);
    PlayFabService::DestroyInstanceForTests();
    EXPECT_EQ(PlayFabService::Instance().BaseUrl(), "");
    EXPECT_EQ(PlayFabService::Instance().BaseUrl(), "");
    EXPECT_EQ(log.Messages(io::LogLevel::Error).size(), 2u) << "each refusal once";
    EXPECT_FALSE(log.Contains("t=1"));
    PlayFabService::DestroyInstanceForTests();
}

}  // namespace
}  // namespace delve
