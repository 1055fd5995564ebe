/*
 * Checks the order in which a text is looked up: the store's memory, then an enciphered file in
 * the data folder, then the signed text shipped as a resource. The fixture points both folders to
 * temporary ones and supplies the keys, so Cache and Get work on real files. A second StringCache
 * over the same folders stands for a later run, because it shares the files but not the memory.
 * Damage is treated by source: a bad cache file is deleted and passed over, while a bad shipped
 * text raises an error.
 */
#include "core/config/StringCache.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/config/MessageSigner.h"
#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "core/files/Encryptor.h"
#include "core/files/RijndaelEncryptor.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

using app::Files;

// A store over a fresh data folder and a fresh resource folder of shipped texts.
class StringCacheTests : public ::testing::Test {
protected:
    // Runs after the members are built, so both temporary folders already exist. The data path
    // belongs to the process-wide Application and has to be set again for each test.
    void SetUp() override {
        app::Application::Instance().SetPersistentDataPath(m_data.Path().string());
        m_engine.Resources().SetRoot(m_resources.Path());
    }

    // Writes a resource text as the build ships it.
    void ShipRaw(const std::string& key, const std::string& text) {
        const std::filesystem::path path = m_resources.Path() / "Config" / (key + ".txt");
        // Keys may contain folders: "Ads/frequencies" is shipped as Config/Ads/frequencies.txt,
        // whereas its cache file gets a flat name.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Ship(const std::string& key, const std::string& content) {
        ShipRaw(key, MessageSigner::Sign(content));
    }
    // Only computes the path. Tests use it to check that the folder does not exist yet, so it must
    // not create it.
    std::string CacheFolder() const { return (m_data.Path() / "Config").string(); }

    // Expects Get to refuse the key's shipped text with the tamper message.
    static void ExpectTampered(StringCache& store, const std::string& key) {
        // Only std::runtime_error is caught here; an exception of another kind leaves the helper
        // and fails the test.
        try {
            (void)store.Get(key);
            ADD_FAILURE() << "accepted the shipped text of " << key;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Tampered content for: " + key);
        }
    }

    // Members are destroyed in reverse order, so the engine outlives the product and both folders.
    engine::Engine m_engine;
    testing::ScopedProduct m_product;
    testing::TempFolder m_data;
    testing::TempFolder m_resources;
};

TEST_F(StringCacheTests, WithoutACacheFileTheSignedShippedTextIsUsed) {
    Ship("biomes", "Grass\t1\r\nDirt\t2\n");
    Ship("Ads/frequencies", "a\tb\n");
    StringCache store;
    // The signature line is removed and the line endings come back untouched, the CR LF included.
    EXPECT_EQ(store.Get("biomes"), "Grass\t1\r\nDirt\t2\n");
    EXPECT_EQ(store.Get("Ads/frequencies"), "a\tb\n");
    EXPECT_EQ(store.Get("missing"), std::nullopt);
}

TEST_F(StringCacheTests, TheCacheFileWinsOverTheShippedText) {
    Ship("biomes", "shipped");
    StringCache writer;
    writer.Cache("biomes", "cached \xe2\x82\xac");
    // A new store has nothing in memory, so the text can only come from the file that the writer
    // left.
    StringCache reader;
    EXPECT_EQ(reader.Get("biomes"), "cached \xe2\x82\xac");
    // Reads the file directly to show that it holds enciphered text, which Encryptor can turn
    // back.
    EXPECT_EQ(Encryptor::Decrypt(Files::Read(CacheFolder() + "/biomes")), "cached \xe2\x82\xac");
}

TEST_F(StringCacheTests, MemoryWinsOverTheCacheFileAndTheShippedText) {
    Ship("biomes", "shipped");
    StringCache store;
    ASSERT_EQ(store.Get("biomes"), "shipped");
    // Another store changes the file without touching the first one's memory. With the shipped
    // text removed as well, "shipped" can now come only from memory.
    StringCache other;
    other.Cache("biomes", "cached");
    std::filesystem::remove(m_resources.Path() / "Config" / "biomes.txt");
    EXPECT_EQ(store.Get("biomes"), "shipped");
    store.Cache("biomes", "newest");
    // Cache updates memory along with the file, so losing the file does not matter to this store.
    Files::Delete(CacheFolder() + "/biomes");
    EXPECT_EQ(store.Get("biomes"), "newest");
}

TEST_F(StringCacheTests, AnAbsentKeyIsRememberedAsAbsent) {
    StringCache store;
    EXPECT_EQ(store.Get("gears"), std::nullopt);
    Ship("gears", "arrived later");
    StringCache other;
    other.Cache("gears", "cached later");
    // The absence found by the first Get is remembered like a value, so neither new source is
    // looked at.
    EXPECT_EQ(store.Get("gears"), std::nullopt);
    // A fresh store does look again, and the cache file wins over the shipped text as usual.
    EXPECT_EQ(StringCache().Get("gears"), "cached later");
}

TEST_F(StringCacheTests, AShippedTextChangedAfterSigningIsRefusedAndNotRemembered) {
    const std::string content = "Grass\t1\nDirt\t3\n";
    const std::string signedText = MessageSigner::Sign(content);
    std::string oneCharacter = signedText;
    // The last character is the line feed, so size - 2 is the digit 3.
    oneCharacter[oneCharacter.size() - 2] = '4';
    std::string carriageReturn = signedText;
    carriageReturn.insert(signedText.find('\n'), "\r");
    // Covers a changed content, a changed signature line, a text that was never signed and a tag
    // with nothing after it.
    for (const std::string& text :
         {oneCharacter, carriageReturn, content, std::string("DIZAVUZU")}) {
        ShipRaw("biomes", text);
        StringCache store;
        ExpectTampered(store, "biomes");
        ShipRaw("biomes", signedText);
        // The same store accepts the key once the good text is back. Had the refusal been
        // remembered, as an absent key is, this would fail.
        EXPECT_EQ(store.Get("biomes"), content);
    }
}

TEST_F(StringCacheTests, ACacheFileThatCannotBeDecipheredIsDeletedAndTheShippedTextUsed) {
    Ship("biomes", "shipped");
    // Well-formed output under another 32-character key, so it fails in deciphering and not
    // because of its form.
    const std::string otherKey =
        RijndaelEncryptor("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345").Encrypt("foreign");
    for (const std::string& damaged : {std::string("not Base64 at all"), std::string(), otherKey,
                                       Encryptor::Encrypt("cut in half").substr(0, 12)}) {
        StringCache store;
        // A new store does not create the folder by itself, so it is made before a file is written
        // there directly.
        store.GetOrCreateDirectory();
        Files::WriteAtomic(store.GetFilePath("biomes"), damaged);
        io::LogCapture log;
        EXPECT_EQ(store.Get("biomes"), "shipped");
        EXPECT_FALSE(Files::Exists(store.GetFilePath("biomes")));
        // One error per damaged file, and it must name the key so that the entry can be found in a
        // log. The two secret keys must stay out of it.
        ASSERT_EQ(log.Messages(io::LogLevel::Error).size(), 1u);
        EXPECT_NE(log.Messages(io::LogLevel::Error)[0].find("'biomes'"), std::string::npos);
        EXPECT_FALSE(log.Contains(testing::kTestCipherKey));
        EXPECT_FALSE(log.Contains(testing::kTestSigningKey));
    }
}

TEST_F(StringCacheTests, ADamagedCacheFileOfAKeyWithoutAShippedTextGivesNothing) {
    StringCache store;
    store.GetOrCreateDirectory();
    Files::WriteAtomic(store.GetFilePath("xpromo"), "garbage");
    io::LogCapture log;
    // With nothing to fall back on, the key counts as absent; the damage raises no error to the
    // caller.
    EXPECT_EQ(store.Get("xpromo"), std::nullopt);
    EXPECT_FALSE(Files::Exists(store.GetFilePath("xpromo")));
}

TEST_F(StringCacheTests, AFailedCacheWriteKeepsTheWholeOldFile) {
    StringCache store;
    store.Cache("biomes", "old");
    // The hook gets each step of a write and returns the error number to fail with, or 0 to let
    // the step go on. Here only the Write step fails, as on a full disk.
    auto previous = Files::SetFailureHook([](Files::WriteStep step, const std::string&) {
        return step == Files::WriteStep::Write ? ENOSPC : 0;
    });
    EXPECT_THROW(store.Cache("biomes", std::string(100000, 'n')), app::IoError);
    // The hook is shared by all users of Files, so the earlier one is put back before anything
    // else is checked. EXPECT_THROW lets the test go on after a failure, so this line is reached
    // either way.
    Files::SetFailureHook(std::move(previous));
    // The old file must be the only entry, which also shows that the failed write left no partial
    // file beside it.
    EXPECT_EQ(Files::List(CacheFolder()), std::vector<std::string>{"biomes"});
    EXPECT_EQ(StringCache().Get("biomes"), "old");
}

TEST_F(StringCacheTests, KeysWithFoldersAreCachedUnderFileSafeNames) {
    StringCache store;
    // Building a store creates nothing on disk; the folder appears with the first Cache.
    EXPECT_FALSE(Files::Exists(CacheFolder()));
    store.Cache("Ads/frequencies", "x");
    store.Cache("ChunkMaps/chunk_map_0", "y");
    EXPECT_EQ(Files::List(CacheFolder()),
              (std::vector<std::string>{"Ads_frequencies", "ChunkMaps_chunk_map_0"}));
    EXPECT_EQ(store.GetFilePath("Ads/frequencies"), CacheFolder() + "/Ads_frequencies");
    EXPECT_EQ(StringCache().Get("Ads/frequencies"), "x");
}

TEST_F(StringCacheTests, ClearZeroesTheChecksumEmptiesTheFolderAndForgetsEveryText) {
    Ship("texts", "shipped texts");
    StringCache store;
    std::int64_t crc = 1234567;
    // The checksum is kept outside the store here, and Clear resets it through this callback. The
    // starting value just has to differ from 0.
    store.SetCrc32Setter([&](std::int64_t value) { crc = value; });
    store.Cache("texts", "cached texts");
    store.Cache("biomes", "cached biomes");
    ASSERT_EQ(store.Get("texts"), "cached texts");

    store.Clear();
    EXPECT_EQ(crc, 0);
    EXPECT_FALSE(Files::Exists(CacheFolder()));
    // The cached text is gone from both memory and disk, so Get falls through to the shipped one.
    // The key biomes has none and becomes absent.
    EXPECT_EQ(store.Get("texts"), "shipped texts");
    EXPECT_EQ(store.Get("biomes"), std::nullopt);

    // A second clear finds no folder and still succeeds.
    crc = 5;
    store.Clear();
    // crc was set to 5 just before, so a 0 here proves that the setter runs even when there is
    // nothing to delete.
    EXPECT_EQ(crc, 0);
}

TEST_F(StringCacheTests, WithoutASetterClearKeepsTheChecksumItself) {
    StringCache store;
    store.Clear();
    EXPECT_EQ(store.StringCacheCrc32(), 0);
    EXPECT_FALSE(Files::Exists(CacheFolder()));
}

TEST_F(StringCacheTests, TheCacheFolderIsConfigUnderTheDataFolder) {
    StringCache store;
    EXPECT_EQ(store.GetOrCreateDirectory(), CacheFolder());
    EXPECT_TRUE(Files::IsFolder(CacheFolder()));
    EXPECT_EQ(store.GetFilePath("a.."), CacheFolder() + "/a_");
}

TEST(MakeValidFileNameTests, ForbiddenRunsAndTrailingDotsBecomeOneUnderscore) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // Neighbouring forbidden characters and trailing dots merge: in "a/.." the slash and both dots
    // give one underscore, "a_". A dot elsewhere is kept, so "/./" has two separate runs around it
    // and gives "_._". Names with a NUL are built with an explicit length, since a plain literal
    // would end at it.
    const Case cases[] = {
        {"Ads/frequencies", "Ads_frequencies"},
        {"ChunkMaps/chunk_map_4", "ChunkMaps_chunk_map_4"},
        {"a//b", "a_b"},
        {std::string("a\0b", 3), "a_b"},
        {std::string("a/\0/b", 5), "a_b"},
        {"name..", "name_"},
        {"name.", "name_"},
        {"a/..", "a_"},
        {"a//...", "a_"},
        {"a.b.", "a.b_"},
        {"a.b", "a.b"},
        {"..", "_"},
        {"/", "_"},
        {"/./", "_._"},
        {"a/", "a_"},
        {".hidden", ".hidden"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringCache::MakeValidFileName(c.name), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace delve
