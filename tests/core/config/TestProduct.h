#pragma once
// Product settings for tests: known keys and links, set for the life of a scope.

#include <string>

#include "core/config/ProductSettings.h"

namespace delve::testing {

// 32 printable ASCII characters.
inline constexpr const char* kTestCipherKey = "0123456789abcdef0123456789abcdef";
// 36 characters, two of them outside ASCII (39 bytes of UTF-8).
inline constexpr const char* kTestSigningKey =
    "test-signing-key with \xc3\xa4 and \xe2\x82\xac inside";

inline std::string TestProductText() {
    return std::string(R"({
  "PackageId": "test.product.app",
  "CipherKey": ")") +
           kTestCipherKey + R"(",
  "SigningKey": ")" +
           kTestSigningKey + R"(",
  "TimeServerUrl": "https://time.test.invalid",
  "PlayFabTitleId": "T3S",
  "PlayFabUrl": "https://{TitleId}.backend.test.invalid/Client/",
  "PlayServicesCheckerClass": "test.product.Check",
  "AttributionDevKey": "abcdefghijklmnopqrstuv",
  "AdMobAppId": "a", "AdColonyAppId": "b", "AdColonyZoneId": "c", "CorvaneGameId": "d",
  "FacebookOGObjectId": "og-object",
  "GraphBaseUrl": "https://graph.test.invalid",
  "Settings": {
    "IosUpdateUrl": "https://ios.test.invalid/app",
    "AndroidUpdateUrl": "market://details?id=test.product.app",
    "FacebookPage": "https://social.test.invalid/page",
    "FacebookAppId": "1111",
    "FacebookPageId": "2222",
    "FAQPage": "https://test.invalid/faq",
    "PrivacyPolicyPage": "https://test.invalid/privacy",
    "TermsOfServicePage": "https://test.invalid/terms",
    "XPromotedApps": {"AA": 0, "BB": 0, "CC": 0, "FB": 0}
  }
})";
}

// Makes `text` the process's product settings until the scope ends; then the product is read
// from the resources again at its next use.
class ScopedProduct {
public:
    explicit ScopedProduct(const std::string& text = TestProductText()) {
        ProductSettings::SetInstance(ProductSettings::FromText(text));
    }
    ~ScopedProduct() { ProductSettings::Reset(); }
    ScopedProduct(const ScopedProduct&) = delete;
    ScopedProduct& operator=(const ScopedProduct&) = delete;
};

}  // namespace delve::testing
