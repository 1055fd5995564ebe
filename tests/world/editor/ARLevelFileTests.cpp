/*
 * Covers the level file from block list to disk and back: building the JSON, enciphering and
 * writing it, reading and checking it, and setting it aside. Reading and the main game's check are
 * separate stages: Read reports Missing, Unreadable or Read, and CheckForMainGame then judges a
 * level that was read, returning an empty text when it is acceptable. The fixture points the
 * application's data path at a temporary folder, so the path functions lead there. Write failures
 * are simulated through a hook that is shared by all file access and has to be cleared afterwards.
 */
#include "world/editor/ARLevelFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Files.h"
#include "core/files/Encryptor.h"
#include "tests/core/config/TestProduct.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

using app::Files;

class ARLevelFileTests : public ::testing::Test {
protected:
    void SetUp() override {
        // This must come before any use of ARLevelFile::Path(), which resolves inside this folder.
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
    }
    // Clears the hook even when a test stops early, since it would otherwise go on failing the
    // writes of later tests.
    void TearDown() override { Files::SetFailureHook(nullptr); }

    // Lays blocks on a grid 0.1 apart, ten along X and sixteen rows along Z. Block 37 is in column
    // 7 of row 3, at X 0.25 and Z -0.35. After 160 blocks the positions repeat, so a list of 500
    // still stays within the same area.
    static std::vector<ARLevelBlock> Blocks(int count) {
        std::vector<ARLevelBlock> blocks;
        for (int i = 0; i < count; ++i)
            blocks.push_back({"Dirt", 1, -0.45f + 0.1f * static_cast<float>(i % 10), 0.05f,
                              -0.65f + 0.1f * static_cast<float>(i / 10 % 16)});
        return blocks;
    }
    // The amount and the number of entries are set separately, so a test can make them disagree.
    static io::Json Level(int amount, int blocks) {
        return ARLevelFile::ToJson(amount, Blocks(blocks));
    }

    testing::ScopedProduct product;
    testing::TempFolder folder;
};

TEST_F(ARLevelFileTests, WritesKeysInOrderWithShortestCoordinates) {
    const io::Json level = ARLevelFile::ToJson(1, {{"Stone", 2, 0.3f, 0.1f, -0.2f}});
    // A float of 0.3 is really about 0.300000012; the text must hold the shortest digits that give
    // the same float back.
    EXPECT_EQ(level.Write(),
              R"({"Amount":1,"Blocks":[{"Type":"Stone","Size":2,"X":0.3,"Y":0.1,"Z":-0.2}]})");
}

TEST_F(ARLevelFileTests, AWrittenLevelReadsBackEqualAndEnciphered) {
    const std::vector<ARLevelBlock> blocks = {{"Stone", 2, 0.3f, 0.1f, -0.2f},
                                              {"Grass", 1, -0.45f, 0.05f, 0.85f},
                                              {"Metal", 4, 0.1f, 0.2f, 0.0f}};
    ARLevelFile::Write(ARLevelFile::Path(), ARLevelFile::ToJson(3, blocks));

    const std::string raw = Files::Read(folder / "ARLevel.idl");
    // A type name in the raw bytes would mean that the level was stored in plain text.
    EXPECT_EQ(raw.find("Stone"), std::string::npos);
    // Position 1 is right after the opening brace, so "Amount" is the first key of the deciphered
    // text.
    EXPECT_EQ(Encryptor::Decrypt(raw).find(R"("Amount":3)"), 1u);

    const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
    ASSERT_EQ(read.status, ARLevelFile::Status::Read) << read.problem;
    EXPECT_EQ(ARLevelFile::ReadBlocks(read.level), blocks);
}

TEST_F(ARLevelFileTests, AFailedWriteKeepsTheOldFileWhole) {
    ARLevelFile::Write(ARLevelFile::Path(), Level(2, 2));
    // The hook's return value is an error number for the step: ENOSPC makes the write step fail as
    // on a full disk, and 0 lets the other steps go on.
    Files::SetFailureHook([](Files::WriteStep step, const std::string&) {
        return step == Files::WriteStep::Write ? ENOSPC : 0;
    });
    EXPECT_THROW(ARLevelFile::Write(ARLevelFile::Path(), Level(40, 40)), app::IoError);
    Files::SetFailureHook(nullptr);
    const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
    ASSERT_EQ(read.status, ARLevelFile::Status::Read);
    // Two entries are those of the first level; 40 would mean that the failed write had replaced
    // it.
    EXPECT_EQ(ARLevelFile::ReadBlocks(read.level).size(), 2u);
}

TEST_F(ARLevelFileTests, ReadTellsMissingFromUnreadable) {
    EXPECT_EQ(ARLevelFile::Read(ARLevelFile::Path()).status, ARLevelFile::Status::Missing);
    struct Case {
        const char* name;
        std::string content;
    };
    // Each case gets one stage further than a plain reading error: valid JSON that was not
    // enciphered, text that cannot be decoded, enciphered text that is no JSON or no object, and
    // last, proper levels with an entry of a wrong type, size or place. All must give the same
    // status, with a problem text to tell them apart.
    const Case cases[] = {
        {"plain text", R"({"Amount":0,"Blocks":[]})"},
        {"not base64", "@@@@"},
        {"enciphered non-JSON", Encryptor::Encrypt("{\"Amount\":")},
        {"enciphered array", Encryptor::Encrypt("[1,2]")},
        {"unknown type", Encryptor::Encrypt(R"({"Amount":1,"Blocks":[{"Type":"Lava","Size":1}]})")},
        {"size without template",
         Encryptor::Encrypt(R"({"Amount":1,"Blocks":[{"Type":"Dirt","Size":3}]})")},
        {"off the floor",
         Encryptor::Encrypt(R"({"Amount":1,"Blocks":[{"Type":"Dirt","Size":1,"X":2.5}]})")},
    };
    for (const Case& c : cases) {
        Files::WriteAtomic(ARLevelFile::Path(), c.content);
        const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
        EXPECT_EQ(read.status, ARLevelFile::Status::Unreadable) << c.name;
        EXPECT_FALSE(read.problem.empty()) << c.name;
    }
}

// "Amount" is no count the readers check: a level whose "Amount" differs from its entries is
// read, and the main game takes it when its "Amount" is 30 to 500.
TEST_F(ARLevelFileTests, AnAmountOtherThanTheEntriesIsReadAsWritten) {
    // The entries play no part in the last column: 40 with no blocks passes, while 3 with 40
    // blocks fails. The pair 500 and 501 marks the upper limit.
    const struct {
        int amount;
        int blocks;
        bool mainGame;
    } cases[] = {{2, 0, false}, {40, 0, true}, {40, 3, true}, {3, 40, false}, {500, 2, true},
                 {501, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " of " + std::to_string(c.blocks));
        ARLevelFile::Write(ARLevelFile::Path(), Level(c.amount, c.blocks));
        const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
        ASSERT_EQ(read.status, ARLevelFile::Status::Read) << read.problem;
        EXPECT_EQ(ARLevelFile::ReadBlocks(read.level).size(),
                  static_cast<std::size_t>(c.blocks));
        EXPECT_EQ(ARLevelFile::CheckForMainGame(read.level).empty(), c.mainGame);
    }
}

// A file larger than a level can be is refused by its size, before a byte of it is read: a
// sparse file of 64 MiB takes no memory and no time.
TEST_F(ARLevelFileTests, AFileLargerThanALevelCanBeIsRefusedUnread) {
    // The first size is a single byte over the limit, which fixes the exact boundary; the second
    // is far beyond it.
    for (const std::uintmax_t size :
         {ARLevelFile::kMaxFileBytes + 1, std::uintmax_t{64} * 1024u * 1024u}) {
        SCOPED_TRACE(size);
        Files::WriteAtomic(ARLevelFile::Path(), "");
        // Resizing an empty file sets its length without writing the content, so the large size
        // costs next to nothing.
        std::filesystem::resize_file(ARLevelFile::Path(), size);
        const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
        EXPECT_EQ(read.status, ARLevelFile::Status::Unreadable);
        EXPECT_NE(read.problem.find("more than a level can have"), std::string::npos)
            << read.problem;
    }
    // One of the largest size is read (and refused for what it holds, not for its size).
    Files::WriteAtomic(ARLevelFile::Path(), std::string(ARLevelFile::kMaxFileBytes, 'A'));
    // This file is still no level, so only the reason matters here: the problem text must not
    // speak of the size.
    const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
    EXPECT_EQ(read.problem.find("more than a level can have"), std::string::npos) << read.problem;
    // Decode applies the same limit to text already in memory, so it holds without a file too.
    EXPECT_NE(ARLevelFile::Decode(std::string(ARLevelFile::kMaxFileBytes + 1, 'A'))
                  .problem.find("more than a level can have"),
              std::string::npos);
}

// Setting a file aside moves it: the same file under the other name, never a copy of it.
TEST_F(ARLevelFileTests, SettingAsideMovesTheFileWithoutCopyingIt) {
    Files::WriteAtomic(ARLevelFile::Path(), "");
    // At 256 MiB a copy would have to go through all of the length, while a rename does not touch
    // the content.
    std::filesystem::resize_file(ARLevelFile::Path(), std::uintmax_t{256} * 1024u * 1024u);
    struct stat before {};
    ASSERT_EQ(::stat(ARLevelFile::Path().c_str(), &before), 0);
    ASSERT_TRUE(ARLevelFile::SetAside(ARLevelFile::Path()));
    EXPECT_FALSE(std::filesystem::exists(ARLevelFile::Path()));
    struct stat aside {};
    ASSERT_EQ(::stat(ARLevelFile::SetAsidePath().c_str(), &aside), 0);
    // A rename within one file system keeps the inode number, whereas a copy made while the source
    // still exists gets a new one.
    EXPECT_EQ(aside.st_ino, before.st_ino) << "a copy, not the file";
    EXPECT_EQ(aside.st_size, before.st_size);
    EXPECT_FALSE(ARLevelFile::SetAside(ARLevelFile::Path())) << "nothing left to move";
}

TEST_F(ARLevelFileTests, TheMainGameNeedsThirtyToFiveHundredBlocks) {
    struct Case {
        int blocks;
        bool shown;
    };
    // The values sit on both sides of the lower limit, 29 and 30, and on the upper limit itself,
    // 500. Here the amount and the entries agree.
    for (const Case c : {Case{0, false}, Case{29, false}, Case{30, true}, Case{500, true}}) {
        EXPECT_EQ(ARLevelFile::CheckForMainGame(Level(c.blocks, c.blocks)).empty(), c.shown)
            << c.blocks;
    }
    // 501 entries fail the count check itself.
    io::Json tooMany = Level(500, 500);
    *tooMany.Find("Amount") = io::Json::Integer(501);
    // Repeating the first entry brings the list to 501, in step with the raised amount, so the two
    // do not contradict each other.
    tooMany.Find("Blocks")->Append(tooMany.Find("Blocks")->Elements().front());
    EXPECT_FALSE(ARLevelFile::CheckForMainGame(tooMany).empty());
}

TEST_F(ARLevelFileTests, ReadsEntriesWithTheirDefaults) {
    // ReadBlocks turns what it cannot use into defaults instead of dropping the entry, so three
    // entries give three blocks. A missing field, a number as the type and a text as the size or
    // coordinate become an empty text or 0. A size of 12 becomes 0 as well, while the "Wood" and
    // the Z of 0.5 beside it are kept.
    const auto parsed = io::ParseJson(R"({"Blocks":[{}, {"Type":7,"Size":"2","X":"1"},
                                           {"Type":"Wood","Size":12,"Z":0.5}]})");
    ASSERT_TRUE(parsed.ok);
    const std::vector<ARLevelBlock> expected = {
        {"", 0, 0, 0, 0}, {"", 0, 0, 0, 0}, {"Wood", 0, 0, 0, 0.5f}};
    EXPECT_EQ(ARLevelFile::ReadBlocks(parsed.value), expected);
}

TEST_F(ARLevelFileTests, BlockNamesGiveTypeAndSize) {
    struct Case {
        const char* name;
        const char* type;  // nullptr: not a block name
        int size;
    };
    // A name needs a type before "Cube_" and two equal sides that are a valid size: "Cube_1x1"
    // lacks the type, "2x4" is not square and "0x0" has no size. The "(Clone)" ending is ignored.
    const Case cases[] = {
        {"StoneCube_2x2", "Stone", 2},
        {"StoneCube_2x2(Clone)", "Stone", 2},
        {"GrassCube_1x1", "Grass", 1},
        {"Cube_1x1", nullptr, 0},
        {"StoneCube_2x4", nullptr, 0},
        {"StoneCube_0x0", nullptr, 0},
        {"x", nullptr, 0},
        {"", nullptr, 0},
        {"StoneCube_x", nullptr, 0},
        {"Floor", nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto parts = ARLevelFile::ParseBlockName(c.name);
        if (c.type == nullptr) {
            EXPECT_FALSE(parts.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(parts.has_value()) << c.name;
        EXPECT_EQ(parts->Type, c.type);
        EXPECT_EQ(parts->Size, c.size);
        // Type and size lead back to a template path, "Blocks/AR/StoneCube_2x2" for the first two
        // cases, so a cloned object finds the template of its plain name.
        EXPECT_EQ(ARLevelFile::TemplatePath(parts->Type, parts->Size),
                  std::string("Blocks/AR/") + c.type + "Cube_" + std::to_string(c.size) + "x" +
                      std::to_string(c.size));
    }
}

TEST_F(ARLevelFileTests, SetAsideMovesTheFileAndKeepsItsContent) {
    // The content need not be a valid level: setting aside works on a file that could not be read.
    Files::WriteAtomic(ARLevelFile::Path(), "not a level");
    ASSERT_TRUE(ARLevelFile::SetAside(ARLevelFile::Path()));
    EXPECT_FALSE(Files::Exists(ARLevelFile::Path()));
    EXPECT_EQ(Files::Read(ARLevelFile::SetAsidePath()), "not a level");
    EXPECT_FALSE(ARLevelFile::SetAside(ARLevelFile::Path()));  // nothing left to move
}

}  // namespace
}  // namespace delve
