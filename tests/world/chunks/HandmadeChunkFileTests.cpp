/*
 * HandmadeChunkFile::Read turns a chunk's JSON text and name into a result with a flag, the blocks
 * and an error. Good text gives blocks placed by their lowest corner in whole cells, from which
 * Centre is worked out. One bad block refuses the whole file, and the error then names the chunk,
 * the block's index and the cause.
 */
#include "world/chunks/HandmadeChunkFile.h"

#include <gtest/gtest.h>

#include <string>

namespace delve {
namespace {

TEST(HandmadeChunkFileTests, ReadsBlocksWithTheirCentres) {
    const auto result = HandmadeChunkFile::Read(
        R"({"Blocks": [
            {"Type": "Stone", "Size": "Two", "X": -1, "Y": 0, "Z": 2, "Alignment": "Top"},
            {"Type": "Gold", "Size": "One", "X": 4, "Y": 0, "Z": 8},
            {"Type": "Grass", "Size": "Four", "X": -5, "Y": 0, "Z": -7}
        ]})",
        "Chunk3");
    // These two stop the test on failure, since the lines below index three blocks.
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.blocks.size(), 3u);
    EXPECT_EQ(result.blocks[0].Type, BlockType::Stone);
    EXPECT_EQ(result.blocks[0].Alignment, BlockAlignment::Top);
    // The centre is the corner plus half the edge on each axis: size Two at (-1, 0, 2) adds 1 and
    // gives (0, 1, 3). Size One adds 0.5 and size Four adds 2.
    EXPECT_EQ(result.blocks[0].Centre(), engine::Vector3(0, 1, 3));
    // The Gold block has no "Alignment", which reads as Automatic.
    EXPECT_EQ(result.blocks[1].Alignment, BlockAlignment::Automatic);
    EXPECT_EQ(result.blocks[1].Centre(), engine::Vector3(4.5f, 0.5f, 8.5f));
    EXPECT_EQ(result.blocks[2].Centre(), engine::Vector3(-3, 2, -5));
}

TEST(HandmadeChunkFileTests, RefusesAFileWithAnyBadBlock) {
    struct Case {
        const char* name;
        const char* block;
        const char* reason;
    };
    // The cases at 0, 0, 0 also lie on the Wood block placed before them, so their reasons require
    // the bad field to be named, not the overlap. On the right edge, size Two at X 4 needs columns
    // 4 and 5, while size One at X 4 is accepted above.
    const Case cases[] = {
        {"unknown type", R"({"Type": "../Secret", "Size": "One", "X": 0, "Y": 0, "Z": 0})",
         "\"Type\""},
        {"type without template", R"({"Type": "Relics", "Size": "One", "X": 0, "Y": 0, "Z": 0})",
         "\"Type\""},
        {"size by number", R"({"Type": "Dirt", "Size": 2, "X": 0, "Y": 0, "Z": 0})", "\"Size\""},
        {"invalid size", R"({"Type": "Dirt", "Size": "Invalid", "X": 0, "Y": 0, "Z": 0})",
         "\"Size\""},
        {"bad alignment",
         R"({"Type": "Dirt", "Size": "One", "X": 0, "Y": 0, "Z": 0, "Alignment": "Side"})",
         "\"Alignment\""},
        {"half a cell", R"({"Type": "Dirt", "Size": "One", "X": 0.5, "Y": 0, "Z": 0})", "whole"},
        {"missing Z", R"({"Type": "Dirt", "Size": "One", "X": 0, "Y": 0})", "whole"},
        {"past the right edge", R"({"Type": "Dirt", "Size": "Two", "X": 4, "Y": 0, "Z": 0})",
         "outside"},
        {"below the floor", R"({"Type": "Dirt", "Size": "One", "X": 0, "Y": -1, "Z": 0})",
         "outside"},
        {"past the far row", R"({"Type": "Dirt", "Size": "Four", "X": 0, "Y": 0, "Z": 6})",
         "outside"},
        {"overlap", R"({"Type": "Dirt", "Size": "One", "X": 1, "Y": 1, "Z": 1})", "overlaps"},
    };
    for (const Case& c : cases) {
        // A good block comes first, so the bad one has index 1, counting from 0, and the empty
        // list below shows that the good one is dropped too.
        const std::string text =
            std::string(R"({"Blocks": [{"Type": "Wood", "Size": "Two", "X": 0, "Y": 0, "Z": 0},)") +
            c.block + "]}";
        const auto result = HandmadeChunkFile::Read(text, "Chunk7");
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_TRUE(result.blocks.empty()) << c.name;
        EXPECT_NE(result.error.find("Chunk7"), std::string::npos) << c.name;
        EXPECT_NE(result.error.find("block 1"), std::string::npos)
            << c.name << ": " << result.error;
        EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST(HandmadeChunkFileTests, RefusesFilesThatAreNotChunks) {
    // These fail before any single block can be judged by its fields, and each must still give an
    // error text.
    for (const char* text : {"", "[1, 2]", R"({"Blocks": 3})", R"({"Blocks": [], "Blocks": []})",
                             R"({"Blocks": [7]})"}) {
        const auto result = HandmadeChunkFile::Read(text, "Chunk1");
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
}

}  // namespace
}  // namespace delve
