/*
 * Runs the service against a level file on disk: a case writes the file, publishes ShowCustomLevel
 * and looks at what ARLevel() then returns. InitializeCustomLevels() does the first read and has
 * to come first, as it also subscribes to those publications. The outcomes to keep apart are a new
 * level, no level (null) and the earlier level left in place. The service is a singleton, so the
 * fixture destroys it around every test to stop a level or a subscription from passing on to the
 * next.
 */
#include "world/editor/ARService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "platform/io/Log.h"
#include "core/files/Encryptor.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"
#include "world/editor/ARLevelFile.h"

namespace delve {
namespace {

using app::Files;

// A fresh service (as in a new process) over a fresh data folder.
class ARServiceTests : public ::testing::Test {
protected:
    // The path is set before the service can be made, so its first read already looks in this
    // test's own folder.
    void SetUp() override {
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
        ARService::DestroyInstanceForTests();
    }
    void TearDown() override { ARService::DestroyInstanceForTests(); }

    // Fills layers of 10 by 16 positions 0.1 apart, x first, then z, then y. Block 165 gets x
    // -0.45 + 0.5 = 0.05, z -0.65 (165 / 10 % 16 is 0) and y 0.15, the second layer.
    static void WriteLevel(int blocks) {
        std::vector<ARLevelBlock> list;
        for (int i = 0; i < blocks; ++i)
            list.push_back({"Stone", 1, -0.45f + 0.1f * static_cast<float>(i % 10),
                            0.05f + 0.1f * static_cast<float>(i / 160),
                            -0.65f + 0.1f * static_cast<float>(i / 10 % 16)});
        ARLevelFile::Write(ARLevelFile::Path(), ARLevelFile::ToJson(blocks, list));
    }
    // Gives 0 for no level as well as for a level without blocks, so cases where that matters
    // check ARLevel() itself.
    static std::size_t LoadedBlocks() {
        const auto* level = ARService::Instance().ARLevel();
        return level != nullptr ? level->size() : 0;
    }

    testing::ScopedProduct product;
    testing::TempFolder folder;
};

TEST_F(ARServiceTests, OnlyLevelsOfThirtyToFiveHundredBlocksReachTheMainGame) {
    struct Case {
        int blocks;
        bool loaded;
    };
    for (const Case c : {Case{29, false}, Case{30, true}, Case{500, true}, Case{0, false}}) {
        // A service that is already initialized does not read again, so without a new one the
        // later sizes would be judged by the first read.
        ARService::DestroyInstanceForTests();
        WriteLevel(c.blocks);
        ARService::Instance().InitializeCustomLevels();
        EXPECT_EQ(ARService::Instance().ARLevel() != nullptr, c.loaded) << c.blocks;
        if (c.loaded) {
            EXPECT_EQ(LoadedBlocks(), static_cast<std::size_t>(c.blocks));
        }
    }
}

// The main game reads "Amount" alone for the size of the level and the entries as they are: an
// "Amount" of 40 over other entries is a level of those entries, and a file without "Blocks"
// leaves the level read before.
TEST_F(ARServiceTests, TheMainGameTakesTheEntriesWhateverTheAmountSaysAndKeepsALevelWithoutBlocks) {
    ARService& service = ARService::Instance();
    service.InitializeCustomLevels();
    ARLevelFile::Write(ARLevelFile::Path(), ARLevelFile::ToJson(40, {}));
    service.ShowCustomLevel.SetValueAndForceNotify(true);
    ASSERT_NE(service.ARLevel(), nullptr) << "a valid level of no blocks";
    EXPECT_EQ(LoadedBlocks(), 0u);
    ARLevelFile::Write(ARLevelFile::Path(),
                       ARLevelFile::ToJson(40, {{"Stone", 1, 0.0f, 0.05f, 0.0f},
                                                {"Dirt", 2, 0.1f, 0.1f, 0.2f}}));
    service.ShowCustomLevel.SetValueAndForceNotify(true);
    EXPECT_EQ(LoadedBlocks(), 2u);
    // This text bypasses ToJson() to leave a key out, and is encrypted because plain text counts
    // as unreadable.
    Files::WriteAtomic(ARLevelFile::Path(), Encryptor::Encrypt(R"({"Amount":40})"));
    service.ShowCustomLevel.SetValueAndForceNotify(true);
    EXPECT_EQ(LoadedBlocks(), 2u) << "no \"Blocks\": the level stays";
    // The missing amount counts as 0, below the thirty blocks needed, so here the level of two is
    // dropped and not kept.
    Files::WriteAtomic(ARLevelFile::Path(), Encryptor::Encrypt(R"({"Blocks":[]})"));
    service.ShowCustomLevel.SetValueAndForceNotify(true);
    EXPECT_EQ(service.ARLevel(), nullptr) << "no \"Amount\" reads as 0";
}

// A file far larger than a level is refused before it is read, and stays on disk.
TEST_F(ARServiceTests, AFileLargerThanALevelCanBeIsNoLevel) {
    WriteLevel(40);
    ARService::Instance().InitializeCustomLevels();
    ASSERT_EQ(LoadedBlocks(), 40u);
    // Growing the file to 64 MiB keeps its valid start, so its size is what rules it out.
    std::filesystem::resize_file(ARLevelFile::Path(), std::uintmax_t{64} * 1024u * 1024u);
    io::LogCapture capture;
    ARService::Instance().ShowCustomLevel.SetValueAndForceNotify(true);
    EXPECT_EQ(ARService::Instance().ARLevel(), nullptr);
    EXPECT_TRUE(capture.Contains("more than a level can have"));
    EXPECT_EQ(std::filesystem::file_size(ARLevelFile::Path()), std::uintmax_t{64} * 1024u * 1024u);
}

TEST_F(ARServiceTests, AnUnreadableFileIsNoLevelAndStaysOnDisk) {
    WriteLevel(40);
    ARService::Instance().InitializeCustomLevels();
    ASSERT_EQ(LoadedBlocks(), 40u);
    for (const std::string& content :
         {std::string("garbage"), Encryptor::Encrypt("{\"Amount\":40"),
          Encryptor::Encrypt(R"({"Amount":1,"Blocks":[{"Type":"Stone","Size":3}]})")}) {
        Files::WriteAtomic(ARLevelFile::Path(), content);
        io::LogCapture capture;
        ARService::Instance().ShowCustomLevel.SetValueAndForceNotify(true);
        EXPECT_EQ(ARService::Instance().ARLevel(), nullptr);
        EXPECT_FALSE(capture.Messages(io::LogLevel::Warning).empty());
        EXPECT_EQ(Files::Read(ARLevelFile::Path()), content);  // the player's file is kept
        // A good level goes back in, so the null expected for the next text comes from that text
        // and is not left over.
        WriteLevel(40);
        ARService::Instance().ShowCustomLevel.SetValueAndForceNotify(true);
        EXPECT_EQ(LoadedBlocks(), 40u);
    }
}

TEST_F(ARServiceTests, EveryPublicationReadsTheFileAgainAndAMissingFileKeepsTheLevel) {
    ARService& service = ARService::Instance();
    service.InitializeCustomLevels();
    EXPECT_EQ(service.ARLevel(), nullptr);
    WriteLevel(31);
    service.ShowCustomLevel.Value(true);  // a change
    EXPECT_EQ(LoadedBlocks(), 31u);
    WriteLevel(45);
    service.ShowCustomLevel.SetValueAndForceNotify(true);  // forced, unchanged value
    EXPECT_EQ(LoadedBlocks(), 45u);
    WriteLevel(50);
    service.ShowCustomLevel.Value(true);  // no publication: no read
    EXPECT_EQ(LoadedBlocks(), 45u);

    ASSERT_TRUE(Files::Delete(ARLevelFile::Path()));
    // The change publishes, but there is no file to read. The level stays at 45, not 50, since the
    // file of 50 was never read.
    service.ShowCustomLevel.Value(false);
    EXPECT_EQ(LoadedBlocks(), 45u);

    // A second start-up of the same process does not subscribe twice or read again.
    WriteLevel(60);
    service.InitializeCustomLevels();
    EXPECT_EQ(LoadedBlocks(), 45u);
}

TEST_F(ARServiceTests, DeletingForgetsTheLevelAndItsFile) {
    WriteLevel(35);
    ARService& service = ARService::Instance();
    service.InitializeCustomLevels();
    ASSERT_EQ(LoadedBlocks(), 35u);
    // Both copies have to go: a file left behind would be loaded again by the next publication.
    service.DebugDeleteARLevel();
    EXPECT_EQ(service.ARLevel(), nullptr);
    EXPECT_FALSE(Files::Exists(ARLevelFile::Path()));
    service.DebugDeleteARLevel();  // nothing left: nothing happens
    EXPECT_FALSE(ARService::HasCameraPermission());
}

}  // namespace
}  // namespace delve
