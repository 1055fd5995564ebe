#include "world/chunks/ChunkGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers/PredictableRandom.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

using engine::Vector3;

ChunkMapConfig FullMap(int value) {
    ChunkMapConfig map;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 10; ++column)
            map.ChunkMap.push_back({column - 5, 0, 8 - row, value});
    return map;
}

ChunkMapConfig SingleSpot(int value) {
    ChunkMapConfig map;
    map.ChunkMap.push_back({0, 0, 0, value});
    return map;
}

ChunkGeneratingConfig Row(int maxBlocks, int four, int two) {
    ChunkGeneratingConfig row;
    row.MaxBlocks = maxBlocks;
    row.FourBlockMin = row.FourBlockMax = four;
    row.TwoBlockMin = row.TwoBlockMax = two;
    row.Materials = {{1.0f, BlockType::Grass}, {1.0f, BlockType::Stone}, {1.0f, BlockType::Metal}};
    return row;
}

ChunkLayout Plan(const ChunkGeneratingConfig& row, const ChunkMapConfig& map, int chunk,
                 int prestige, int retry, bool boss = false, bool villain = false) {
    PredictableRandom::SetSeed(7, 7);  // the state the gold target is drawn from
    return ChunkGenerator::PlanFromConfig(row, map, Vector3(0, 0, 30), chunk, prestige, retry, boss,
                                          villain);
}

std::vector<std::string> Paths(const ChunkLayout& layout) {
    std::vector<std::string> paths;
    for (const auto& block : layout.Blocks) paths.push_back(block.TemplatePath);
    return paths;
}

int Volume(const ChunkLayout& layout) {
    int cells = 0;
    for (const auto& block : layout.Blocks) {
        const auto& p = block.TemplatePath;
        cells += p.find("4x4") != std::string::npos   ? 64
                 : p.find("2x2") != std::string::npos ? 8
                                                      : 1;
    }
    return cells;
}

TEST(ChunkGeneratorTests, TemplatePathsCarryAlignmentOnlyForKindsWithColumnVariants) {
    struct Case {
        BlockType type;
        int size;
        BlockAlignment alignment;
        const char* path;
    };
    const Case cases[] = {
        {BlockType::Grass, 1, BlockAlignment::Top, "Blocks/GrassCube_1x1_Top"},
        {BlockType::Gold, 1, BlockAlignment::Bottom, "Blocks/GoldCube_1x1_Bottom"},
        {BlockType::Stone, 1, BlockAlignment::Middle, "Blocks/StoneCube_1x1_Middle"},
        {BlockType::Wood, 1, BlockAlignment::Top, "Blocks/WoodCube_1x1"},
        {BlockType::Diamond, 1, BlockAlignment::Bottom, "Blocks/DiamondCube_1x1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChunkGenerator::GetTemplatePath(c.type, c.size, c.alignment), c.path);
    EXPECT_EQ(ChunkGenerator::GetTemplatePath(BlockType::Stone, 2), "Blocks/StoneCube_2x2");
}

TEST(ChunkGeneratorTests, SameChunkPrestigeAndRetryGiveTheSameLayoutAndAnotherRetryAnother) {
    ChunkGeneratingConfig row = Row(300, 1, 6);
    row.FourBlockMin = 0;
    row.FourBlockMax = 2;
    row.GoldBlockAverage = 12;
    row.DiamondChance = 0.5f;
    row.DiamondMin = 1;
    row.DiamondMax = 3;
    row.TNTChance = 0.5f;
    row.TNTMin = 1;
    row.TNTMax = 2;
    const ChunkMapConfig map = FullMap(4);

    const ChunkLayout first = Plan(row, map, 23, 1, 2);
    PredictableRandom::SetSeed(99, 1);  // whatever used the generator in between
    const ChunkLayout again = Plan(row, map, 23, 1, 2);
    EXPECT_EQ(first.Blocks, again.Blocks);
    EXPECT_FALSE(first.Blocks.empty());
    EXPECT_LE(Volume(first), row.MaxBlocks);

    EXPECT_NE(first.Blocks, Plan(row, map, 23, 1, 3).Blocks);
    EXPECT_NE(first.Blocks, Plan(row, map, 24, 1, 2).Blocks);
}

TEST(ChunkGeneratorTests, StackedLargeBlocksLeaveRoomForOneMediumBlockAndNothingMore) {
    // One spot: two 4-blocks stack on it, a third cannot start at height 8, a 2-block can, and
    // then the spot is full, so the small blocks of the budget place nothing.
    const ChunkLayout layout = Plan(Row(300, 3, 2), SingleSpot(4), 5, 0, 0);
    ASSERT_EQ(layout.Blocks.size(), 3u);
    EXPECT_EQ(layout.Blocks[0].Coordinates, Vector3(0, 2, 30));
    EXPECT_EQ(layout.Blocks[1].Coordinates, Vector3(0, 6, 30));
    EXPECT_EQ(layout.Blocks[2].Coordinates, Vector3(0, 9, 30));
    EXPECT_NE(layout.Blocks[1].TemplatePath.find("Cube_4x4"), std::string::npos);
    EXPECT_NE(layout.Blocks[2].TemplatePath.find("Cube_2x2"), std::string::npos);
    EXPECT_EQ(layout.BlocksInChunk, 300);
}

TEST(ChunkGeneratorTests, SmallBlocksInAColumnGetVariantsFromTheTopDown) {
    struct Case {
        const char* name;
        std::vector<WeightedObject<BlockType>> materials;
        bool diamond;
        std::vector<std::string> bottomToTop;
    };
    const std::vector<Case> cases = {
        {"a run of one kind",
         {{1.0f, BlockType::Grass}},
         false,
         {"Blocks/GrassCube_1x1_Bottom", "Blocks/GrassCube_1x1_Middle",
          "Blocks/GrassCube_1x1_Top"}},
        {"a run on another kind",
         {{1.0f, BlockType::Stone}},
         true,
         {"Blocks/DiamondCube_1x1", "Blocks/StoneCube_1x1_Bottom", "Blocks/StoneCube_1x1_Top"}},
    };
    for (const Case& c : cases) {
        ChunkGeneratingConfig row = Row(3, 0, 0);
        row.Materials = c.materials;
        if (c.diamond) {
            row.DiamondChance = 1.0f;
            row.DiamondMin = row.DiamondMax = 1;
        }
        const ChunkLayout layout = Plan(row, SingleSpot(1), 1, 0, 0);
        EXPECT_EQ(Paths(layout), c.bottomToTop) << c.name;
        ASSERT_EQ(layout.Blocks.size(), 3u) << c.name;
        EXPECT_EQ(layout.Blocks[2].Coordinates, Vector3(0.5f, 2.5f, 30.5f)) << c.name;
    }
}

TEST(ChunkGeneratorTests, BossArenaPutsTheBossAtItsFixedSpotWhateverWasDrawn) {
    ChunkGeneratingConfig row = Row(200, 2, 2);
    for (bool villain : {false, true}) {
        const ChunkLayout layout = Plan(row, FullMap(4), 4, 0, 0, true, villain);
        ASSERT_FALSE(layout.Blocks.empty());
        EXPECT_EQ(layout.Blocks[0].Type, BlockType::Invalid);
        EXPECT_EQ(layout.Blocks[0].TemplatePath,
                  villain ? ChunkGenerator::kVillainBlockPath : ChunkGenerator::kBossBlockPath);
        EXPECT_EQ(layout.Blocks[0].Coordinates, Vector3(0, 2, 31));
        EXPECT_EQ(layout.BlocksInChunk, 136);
    }
    // Without large blocks in the row there is no boss either.
    const ChunkLayout none = Plan(Row(100, 0, 2), FullMap(4), 4, 0, 0, true, false);
    for (const auto& block : none.Blocks)
        EXPECT_EQ(block.TemplatePath.find("Boss"), std::string::npos);
}

TEST(ChunkGeneratorTests, BossArenaRemovesItsCornerFromTheMap) {
    auto spots = FullMap(4).ChunkMapClone();
    ChunkGenerator::RemoveSpawnLocationsForBossFight(spots);
    EXPECT_EQ(spots.size(), 160u - 42u - 5u);
    for (const auto& spot : spots) {
        const int x = spot.Value.X;
        const int z = spot.Value.Z;
        EXPECT_FALSE(x <= 1 && z >= 3) << x << "," << z;
        EXPECT_FALSE(z == 2 && x <= -3) << x << "," << z;
        EXPECT_FALSE(x == -3 && (z == 1 || z == 0)) << x << "," << z;
    }
}

TEST(ChunkGeneratorTests, GoldGoesToSmallBlocksWhenLargeBlocksUseTheWholeBudget) {
    std::vector<std::string> warnings;
    const auto previous = io::Log::SetSink(
        [&warnings](io::LogLevel, std::string_view text) { warnings.emplace_back(text); });
    ChunkGeneratingConfig row = Row(64, 1, 1);
    row.GoldBlockAverage = 40;
    const ChunkLayout layout = Plan(row, FullMap(4), 8, 0, 0);
    io::Log::SetSink(previous);

    ASSERT_EQ(layout.Blocks.size(), 2u);  // the 4-block and one 2-block, no budget for 1-blocks
    EXPECT_NE(layout.Blocks[1].Type, BlockType::Gold);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace delve
