// The content signer and what it puts into the build's resource folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/MessageSigner.h"
#include "core/config/ProductSettings.h"
#include "core/config/StringCache.h"
#include "core/settings/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps "\r\n" as it is, so texts can be compared byte for byte. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream is a temporary, closed at the end of its statement, so the whole text is in the file
// when this returns and another process can read it.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A parse error fails the test but does not stop it: the caller still gets whatever value the
// parser left.
io::Json ParseOrDie(const std::string& text) {
    io::JsonParseResult parsed = io::ParseJson(text);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    return parsed.value;
}

// The source file of a shipped key: content/config/<key>.tsv or .json.
fs::path SourceOf(const std::string& key) {
    const fs::path config = fs::path(DELVE_SOURCE_DIR) / "content" / "config";
    // The empty ending comes last and finds a source without an extension, whose key is its full
    // name.
    for (const char* ending : {".tsv", ".json", ""}) {
        fs::path candidate = config / (key + ending);
        if (fs::is_regular_file(candidate)) return candidate;
    }
    // An empty path tells the caller that no source exists.
    return {};
}

// Runs the signer as a child process through the shell and returns the status of std::system: 0 is
// success, anything else a refusal or a failed start. The quotes keep paths with spaces whole, and
// the error output is dropped because some tests provoke refusals.
int RunSigner(const fs::path& config, const fs::path& product, const fs::path& out) {
    const std::string command = std::string("'") + DELVE_SIGN_CONTENT + "' --config '" +
                                config.string() + "' --product '" + product.string() + "' --out '" +
                                out.string() + "' 2>/dev/null";
    return std::system(command.c_str());
}

// Reads the built resources as the game does: the product and the texts from the resource folder.
class BuiltResourcesTests : public ::testing::Test {
protected:
    void SetUp() override {
        app::Application::Instance().SetPersistentDataPath(m_data.Path().string());
        // The root is set before the tests first ask for ProductSettings::Instance(), so the
        // product comes from the built resources.
        m_engine.Resources().SetRoot(DELVE_RESOURCE_DIR);
        ProductSettings::Reset();
    }
    void TearDown() override { ProductSettings::Reset(); }

    engine::Engine m_engine;
    testing::TempFolder m_data;
};

TEST_F(BuiltResourcesTests, EveryShippedTextVerifiesAndCarriesItsSourceUnchanged) {
    ASSERT_TRUE(ProductSettings::Instance().Valid());
    const fs::path config = fs::path(DELVE_RESOURCE_DIR) / "Config";
    std::size_t texts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(config)) {
        if (!entry.is_regular_file()) continue;
        ++texts;
        std::string key = fs::relative(entry.path(), config).generic_string();
        ASSERT_TRUE(key.ends_with(".txt")) << key;
        // Cuts the four characters of ".txt", so "Ads/frequencies.txt" gives the key
        // "Ads/frequencies". The assertion above guarantees that they are there.
        key.resize(key.size() - 4);
        SCOPED_TRACE(key);
        const std::string shipped = ReadFile(entry.path());
        EXPECT_TRUE(MessageSigner::Verify(shipped));
        const fs::path source = SourceOf(key);
        ASSERT_FALSE(source.empty()) << "no source for the shipped text";
        // The settings have the product's links merged in, so their bytes may differ from the
        // source; the next test compares them value by value.
        if (key != "Settings") {
            EXPECT_EQ(MessageSigner::Content(shipped), ReadFile(source));
        }
    }
    // Without this an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GE(texts, 1u);
}

// The links of the product file win over those of the settings source; every other value is the
// source's.
TEST_F(BuiltResourcesTests, TheShippedSettingsAreTheSourceWithTheProductLinks) {
    const io::Json source = ParseOrDie(ReadFile(SourceOf("Settings")));
    const io::Json shipped = ParseOrDie(
        MessageSigner::Content(ReadFile(fs::path(DELVE_RESOURCE_DIR) / "Config" / "Settings.txt")));
    const io::Json& product = ProductSettings::Instance().Settings();
    // With an empty product each value would be compared to the source alone, and the test would
    // show nothing about the links.
    ASSERT_GT(product.Size(), 0u);
    for (const auto& member : source.Members()) {
        const io::Json* value = shipped.Find(member.key);
        ASSERT_NE(value, nullptr) << member.key;
        // A key the product also has must ship with the product's value; without one the source's
        // value is expected.
        const io::Json* own = product.Find(member.key);
        EXPECT_EQ(*value, own != nullptr ? *own : member.value) << member.key;
    }
}

TEST_F(BuiltResourcesTests, TheShippedSettingsGiveEveryBuiltInValueButTheTunedOnes) {
    StringCache store;
    const std::optional<std::string> text = store.Get("Settings");
    ASSERT_TRUE(text.has_value());
    GameSettings loaded;
    // Differs from the shipped 30, so the comparison at the end can hold only if the JSON was
    // really read into this object.
    loaded.BossDurationSeconds = 1;
    io::LogCapture log;
    GameSettings::JSONToSettings(ParseOrDie(*text), loaded);
    // Reading the shipped settings must not log a single message.
    EXPECT_TRUE(log.Records().empty());
    // The content tunes the boss relics (the settings tests pin which keys and values); every
    // other value is the built-in one.
    GameSettings expected;
    expected.RelicsFromBossStartChunk = 10;
    expected.RelicsFromBossChunkStep = 10;
    EXPECT_TRUE(loaded == expected);
}

TEST_F(BuiltResourcesTests, AShippedTableEditedAfterSigningIsRefused) {
    testing::TempFolder copy;
    fs::copy(DELVE_RESOURCE_DIR, copy.Path(), fs::copy_options::recursive);
    const fs::path settings = copy.Path() / "Config" / "Settings.txt";
    std::string text = ReadFile(settings);
    const std::size_t at = text.find("\"BossDurationSeconds\":30");
    ASSERT_NE(at, std::string::npos);
    // Both strings are 24 characters long, so the edit changes one digit and leaves the length of
    // the text as it was.
    text.replace(at, 24, "\"BossDurationSeconds\":90");
    WriteFile(settings, text);
    // The engine is pointed at the edited copy before the store is made, so the store cannot have
    // met the genuine text.
    m_engine.Resources().SetRoot(copy.Path());

    StringCache store;
    try {
        (void)store.Get("Settings");
        // Reached only if Get returned. An exception of a type not derived from std::runtime_error
        // passes the handler below and fails the test as well.
        ADD_FAILURE() << "an edited table was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Tampered content for: Settings");
    }
}

// The signer run on a content folder of its own.
class SignContentTests : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(m_folder.Path() / "product.json", testing::TestProductText());
        // One line ends in "\r\n" and the other in "\n", and the next table has no final newline,
        // so a signer that tidied line endings would be caught.
        WriteFile(Config() / "biomes.tsv", "id\tname\r\n1\tGrass\n");
        WriteFile(Config() / "Ads" / "frequencies.tsv", "placement\tcap\nChest\t3");
        // Covers the cases of the merge: BossDurationSeconds is to stay, FacebookPage is to be
        // replaced by the product's link, and XPromotedApps is missing here and has to come from
        // the product.
        WriteFile(
            Config() / "Settings.json",
            R"({"BossDurationSeconds": 45, "FacebookPage": "https://old.invalid", "Segments": {}})");
        WriteFile(Config() / "notes", "kept by its full name");
        WriteFile(Config() / ".biomes.tsv.swp", "editor leftover");
        // Left in the output before the signer runs, to show that a run also removes texts that no
        // longer have a source.
        WriteFile(Out() / "Config" / "removed.txt", "a text whose source is gone");
    }
    fs::path Config() const { return m_folder.Path() / "config"; }
    fs::path Out() const { return m_folder.Path() / "resources"; }
    std::string Shipped(const std::string& key) const {
        return ReadFile(Out() / "Config" / (key + ".txt"));
    }

    testing::TempFolder m_folder;
    // The tests sign their expected texts in this process, so it needs the same product as the
    // signer reads from product.json.
    testing::ScopedProduct m_product;
};

TEST_F(SignContentTests, SignsEveryTextUnderItsKeyAndCopiesTheProduct) {
    ASSERT_EQ(RunSigner(Config(), m_folder.Path() / "product.json", Out()), 0);

    // Comparing whole signed texts works because signing the same content with the same key gives
    // the same result.
    EXPECT_EQ(Shipped("biomes"), MessageSigner::Sign("id\tname\r\n1\tGrass\n"));
    EXPECT_EQ(Shipped("Ads/frequencies"), MessageSigner::Sign("placement\tcap\nChest\t3"));
    EXPECT_EQ(Shipped("notes"), MessageSigner::Sign("kept by its full name"));
    EXPECT_FALSE(fs::exists(Out() / "Config" / "removed.txt"));
    EXPECT_FALSE(fs::exists(Out() / "Config" / ".biomes.tsv.swp.txt"));
    EXPECT_EQ(ReadFile(Out() / "Product.txt"), testing::TestProductText());

    const std::string settings = Shipped("Settings");
    ASSERT_TRUE(MessageSigner::Verify(settings));
    const io::Json merged = ParseOrDie(MessageSigner::Content(settings));
    EXPECT_EQ(merged.Find("BossDurationSeconds")->IntegerValue(), 45);
    EXPECT_EQ(merged.Find("FacebookPage")->Text(), "https://social.test.invalid/page");
    // The source has no such member, so these four entries can only be the product's.
    EXPECT_EQ(merged.Find("XPromotedApps")->Size(), 4u);

    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Out() / "Config")) {
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), Out()).generic_string());
    }
    // Directory iteration has no fixed order. Sorting by bytes puts capitals first, hence Ads and
    // Settings before biomes and notes.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Config/Ads/frequencies.txt", "Config/Settings.txt",
                                               "Config/biomes.txt", "Config/notes.txt"}));
}

TEST_F(SignContentTests, RefusesTwoFilesOfOneKeyAndAProductWithoutASigningKey) {
    // biomes.json and the biomes.tsv from SetUp would both ship under the key "biomes", and the
    // signer has to refuse instead of choosing one.
    WriteFile(Config() / "biomes.json", "{}");
    EXPECT_NE(RunSigner(Config(), m_folder.Path() / "product.json", Out()), 0);

    // With the duplicate gone, the product file is the one thing left for the next two runs to
    // refuse.
    fs::remove(Config() / "biomes.json");
    WriteFile(m_folder.Path() / "keyless.json", R"({"PackageId": "x"})");
    EXPECT_NE(RunSigner(Config(), m_folder.Path() / "keyless.json", Out()), 0);
    EXPECT_NE(RunSigner(Config(), m_folder.Path() / "missing.json", Out()), 0);
}

}  // namespace
}  // namespace delve
