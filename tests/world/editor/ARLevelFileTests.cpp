#include "world/editor/ARLevelFile.h"

#include <gtest/gtest.h>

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
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
    }
    void TearDown() override { Files::SetFailureHook(nullptr); }

    static std::vector<ARLevelBlock> Blocks(int count) {
        std::vector<ARLevelBlock> blocks;
        for (int i = 0; i < count; ++i)
            blocks.push_back({"Dirt", 1, -0.45f + 0.1f * static_cast<float>(i % 10), 0.05f,
                              -0.65f + 0.1f * static_cast<float>(i / 10 % 16)});
        return blocks;
    }
    static io::Json Level(int amount, int blocks) {
        return ARLevelFile::ToJson(amount, Blocks(blocks));
    }

    testing::ScopedProduct product;
    testing::TempFolder folder;
};

TEST_F(ARLevelFileTests, WritesKeysInOrderWithShortestCoordinates) {
    const io::Json level = ARLevelFile::ToJson(1, {{"Stone", 2, 0.3f, 0.1f, -0.2f}});
    EXPECT_EQ(level.Write(),
              R"({"Amount":1,"Blocks":[{"Type":"Stone","Size":2,"X":0.3,"Y":0.1,"Z":-0.2}]})");
}

TEST_F(ARLevelFileTests, AWrittenLevelReadsBackEqualAndEnciphered) {
    const std::vector<ARLevelBlock> blocks = {{"Stone", 2, 0.3f, 0.1f, -0.2f},
                                              {"Grass", 1, -0.45f, 0.05f, 0.85f},
                                              {"Metal", 4, 0.1f, 0.2f, 0.0f}};
    ARLevelFile::Write(ARLevelFile::Path(), ARLevelFile::ToJson(3, blocks));

    const std::string raw = Files::Read(folder / "ARLevel.idl");
    EXPECT_EQ(raw.find("Stone"), std::string::npos);
    EXPECT_EQ(Encryptor::Decrypt(raw).find(R"("Amount":3)"), 1u);

    const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
    ASSERT_EQ(read.status, ARLevelFile::Status::Read) << read.problem;
    EXPECT_EQ(ARLevelFile::ReadBlocks(read.level), blocks);
}

TEST_F(ARLevelFileTests, AFailedWriteKeepsTheOldFileWhole) {
    ARLevelFile::Write(ARLevelFile::Path(), Level(2, 2));
    Files::SetFailureHook([](Files::WriteStep step, const std::string&) {
        return step == Files::WriteStep::Write ? ENOSPC : 0;
    });
    EXPECT_THROW(ARLevelFile::Write(ARLevelFile::Path(), Level(40, 40)), app::IoError);
    Files::SetFailureHook(nullptr);
    const ARLevelFile::ReadResult read = ARLevelFile::Read(ARLevelFile::Path());
    ASSERT_EQ(read.status, ARLevelFile::Status::Read);
    EXPECT_EQ(ARLevelFile::ReadBlocks(read.level).size(), 2u);
}

TEST_F(ARLevelFileTests, ReadTellsMissingFromUnreadable) {
    EXPECT_EQ(ARLevelFile::Read(ARLevelFile::Path()).status, ARLevelFile::Status::Missing);
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"plain text", R"({"Amount":0,"Blocks":[]})"},
        {"not base64", "@@@@"},
        {"enciphered non-JSON", Encryptor::Encrypt("{\"Amount\":")},
        {"enciphered array", Encryptor::Encrypt("[1,2]")},
        {"amount not the count", Encryptor::Encrypt(R"({"Amount":2,"Blocks":[]})")},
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

TEST_F(ARLevelFileTests, TheMainGameNeedsThirtyToFiveHundredBlocks) {
    struct Case {
        int blocks;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{29, false}, Case{30, true}, Case{500, true}}) {
        EXPECT_EQ(ARLevelFile::CheckForMainGame(Level(c.blocks, c.blocks)).empty(), c.shown)
            << c.blocks;
    }
    // 501 entries fail the count check itself.
    io::Json tooMany = Level(500, 500);
    *tooMany.Find("Amount") = io::Json::Integer(501);
    tooMany.Find("Blocks")->Append(tooMany.Find("Blocks")->Elements().front());
    EXPECT_FALSE(ARLevelFile::CheckForMainGame(tooMany).empty());
}

TEST_F(ARLevelFileTests, ReadsEntriesWithTheirDefaults) {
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
        EXPECT_EQ(ARLevelFile::TemplatePath(parts->Type, parts->Size),
                  std::string("Blocks/AR/") + c.type + "Cube_" + std::to_string(c.size) + "x" +
                      std::to_string(c.size));
    }
}

TEST_F(ARLevelFileTests, SetAsideMovesTheFileAndKeepsItsContent) {
    Files::WriteAtomic(ARLevelFile::Path(), "not a level");
    ASSERT_TRUE(ARLevelFile::SetAside(ARLevelFile::Path()));
    EXPECT_FALSE(Files::Exists(ARLevelFile::Path()));
    EXPECT_EQ(Files::Read(ARLevelFile::SetAsidePath()), "not a level");
    EXPECT_FALSE(ARLevelFile::SetAside(ARLevelFile::Path()));  // nothing left to move
}

}  // namespace
}  // namespace delve
