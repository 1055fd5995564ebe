/*
 * Checks how product settings are loaded from JSON text, first the real development file and then
 * small test texts, both good and damaged. FromText gives a separate object, while Instance,
 * Reload and Reset work on one shared by the process and filled from the running engine's
 * resources. Bad input never throws in these tests; it leaves values empty, makes Valid false and
 * logs an error, so most of them hold a log capture while loading.
 */
#include "core/config/ProductSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

// Binary mode keeps the bytes as stored, which matters for the size checks on keys. A file that
// cannot be opened gives an empty string, and that then fails the Valid check.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    // Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a
    // character. For the two bytes C3 A9, C3 masks to C0 and adds 1, A9 masks to 80 and adds 0, so
    // the pair counts once.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// The development product file has the shapes the formats need.
TEST(ProductSettingsTests, TheDevelopmentProductFileIsComplete) {
    // Must exist before the load, since the check below expects that loading a complete file logs
    // nothing at any level.
    io::LogCapture log;
    const ProductSettings product = ProductSettings::FromText(
        ReadFile(std::string(DELVE_SOURCE_DIR) + "/content/product.json"));
    EXPECT_TRUE(product.Valid());
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(product.CipherKey().size(), 32u);
    EXPECT_EQ(CodePoints(product.SigningKey()), 38u);
    // 38 characters in 42 bytes means the key holds non-ASCII text, so a file saved in another
    // encoding would show up here.
    EXPECT_EQ(product.SigningKey().size(), 42u);
    EXPECT_EQ(product.PlayFabTitleId().size(), 3u);
    // The placeholder must be gone and the title id present, which together show that the
    // substitution took place.
    EXPECT_EQ(product.PlayFabUrl().find("{TitleId}"), std::string::npos);
    EXPECT_TRUE(product.PlayFabUrl().ends_with("/Client/"));
    EXPECT_NE(product.PlayFabUrl().find(product.PlayFabTitleId()), std::string::npos);
    EXPECT_EQ(product.AttributionDevKey().size(), 22u);
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char c : product.AttributionDevKey())
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
    EXPECT_EQ(product.AttributionAppId(), product.PackageId());
    EXPECT_EQ(product.Setting("AndroidUpdateUrl"), "market://details?id=" + product.PackageId());
    EXPECT_EQ(product.SettingList("XPromotedApps").size(), 4u);
    EXPECT_FALSE(product.TimeServerUrl().empty());
    EXPECT_FALSE(product.PlayServicesCheckerClass().empty());
}

TEST(ProductSettingsTests, TheTitleIdIsPutIntoTheBackendAddress) {
    const ProductSettings product = ProductSettings::FromText(testing::TestProductText());
    EXPECT_EQ(product.PlayFabUrl(), "https://T3S.backend.test.invalid/Client/");
    EXPECT_EQ(product.Setting("FacebookPage"), "https://social.test.invalid/page");
    // An unknown name gives an empty string, not an error, so callers cannot tell it from a
    // setting that is present but empty.
    EXPECT_EQ(product.Setting("NoSuchSetting"), "");
}

TEST(ProductSettingsTests, BadKeysAreRefusedAndNeverLogged) {
    struct Case {
        const char* what;
        std::string cipherKey;
        std::string signingKey;
        // Says whether the key is still handed out after loading. One bad key makes the product
        // invalid as a whole but need not remove the other: the 31-character cipher key is dropped
        // while its signing key stays.
        bool cipherKept;
        bool signingKept;
    };
    const Case cases[] = {
        {"a cipher key of 31 characters", "0123456789abcdef0123456789abcde", "good signing key",
         false, true},
        {"a cipher key with a non-ASCII character", "0123456789abcdef0123456789abc\xc3\xa4",
         "good signing key", false, true},
        // Not UTF-8: the whole file is refused.
        {"a signing key that is not UTF-8", "0123456789abcdef0123456789abcdef", "bad \xff\xfe key",
         false, false},
    };
    for (const Case& c : cases) {
        std::string text = testing::TestProductText();
        // Swaps the keys inside an otherwise good text, so the refusal can come only from the key
        // under test.
        text.replace(text.find(testing::kTestCipherKey),
                     std::string(testing::kTestCipherKey).size(), c.cipherKey);
        text.replace(text.find(testing::kTestSigningKey),
                     std::string(testing::kTestSigningKey).size(), c.signingKey);
        io::LogCapture log;
        const ProductSettings product = ProductSettings::FromText(text);
        EXPECT_FALSE(product.Valid()) << c.what;
        EXPECT_EQ(product.CipherKey(), c.cipherKept ? c.cipherKey : "") << c.what;
        EXPECT_EQ(product.SigningKey(), c.signingKept ? c.signingKey : "") << c.what;
        // Exactly one error is expected even where both keys are lost, because the text is then
        // refused once as a whole.
        EXPECT_EQ(log.Messages(io::LogLevel::Error).size(), 1u) << c.what;
        EXPECT_FALSE(log.Contains(c.cipherKey)) << c.what;
        EXPECT_FALSE(log.Contains(c.signingKey)) << c.what;
    }
}

TEST(ProductSettingsTests, AFileThatIsNotAProductFileLeavesEverythingEmpty) {
    // In order: no text, text that is not JSON, JSON that is not an object, and an object whose
    // value has the wrong type.
    for (const char* text : {"", "not json", "[1, 2]", "{\"PackageId\": 5}"}) {
        io::LogCapture log;
        const ProductSettings product = ProductSettings::FromText(text);
        EXPECT_FALSE(product.Valid()) << text;
        EXPECT_EQ(product.PackageId(), "") << text;
        EXPECT_EQ(product.CipherKey(), "") << text;
        EXPECT_FALSE(log.Messages(io::LogLevel::Error).empty()) << text;
    }
}

TEST(ProductSettingsTests, TheProcessReadsTheProductResourceOfTheRunningEngine) {
    // Drops whatever an earlier test in the same process left in the shared instance.
    ProductSettings::Reset();
    {
        io::LogCapture log;
        // With no engine running there is nothing to read. This empty result is not kept: the next
        // Instance call, made once an engine is up, reads the resource without a Reset in between.
        EXPECT_EQ(ProductSettings::Instance().PackageId(), "");
        EXPECT_EQ(log.Messages(io::LogLevel::Error).size(), 1u);
    }
    testing::TempFolder resources;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the engine reads it.
    std::ofstream(resources / "Product.txt", std::ios::binary) << testing::TestProductText();
    engine::Engine engine;
    engine.Resources().SetRoot(resources.Path());
    EXPECT_EQ(ProductSettings::Instance().PackageId(), "test.product.app");
    EXPECT_EQ(ProductSettings::Instance().CipherKey(), testing::kTestCipherKey);

    // Read once: a changed file counts from the next reload on.
    std::ofstream(resources / "Product.txt", std::ios::binary) << "{}";
    EXPECT_EQ(ProductSettings::Instance().PackageId(), "test.product.app");
    io::LogCapture log;
    ProductSettings::Reload();
    EXPECT_EQ(ProductSettings::Instance().PackageId(), "");
    // Leaves no settings behind that point to this test's folder and engine.
    ProductSettings::Reset();
}

}  // namespace
}  // namespace delve
