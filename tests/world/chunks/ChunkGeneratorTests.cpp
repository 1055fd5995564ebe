/*
 * Checks how a chunk is planned from a table row, a map of spots and the chunk, prestige and retry
 * numbers, and how real blocks are made from custom levels and placeholders. The planning tests go
 * through one helper that seeds the shared random generator and compare the returned layouts
 * without an engine. The tests that make blocks use a fixture with the registered templates, a
 * fresh pool manager and a log that collects each message. Two tests run the planner over the
 * shipped tables, which ties them to the content folder.
 */
#include "world/chunks/ChunkGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/numbers/PredictableRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "scenes/world/BlockTemplates.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/BlockPlaceholder.h"

namespace delve {
namespace {

using engine::Vector3;

// Builds the full floor of 160 spots row by row: x runs from -5 to 4 and z from 8 down to -7, each
// spot carrying the same value. The counts in the boss arena test rest on these ranges.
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

// Equal minimum and maximum leave nothing to draw in the number of large blocks, so a test knows
// what the planner aims for. A test that wants variation opens the range afterwards. The three
// materials weigh the same.
ChunkGeneratingConfig Row(int maxBlocks, int four, int two) {
    ChunkGeneratingConfig row;
    row.MaxBlocks = maxBlocks;
    row.FourBlockMin = row.FourBlockMax = four;
    row.TwoBlockMin = row.TwoBlockMax = two;
    row.Materials = {{1.0f, BlockType::Grass}, {1.0f, BlockType::Stone}, {1.0f, BlockType::Metal}};
    return row;
}

// Seeding with the same pair before every call means that two layouts can differ only through the
// arguments. The origin is fixed at z 30, which is where the z of 30, 30.5 and 31 in the expected
// coordinates comes from.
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

// Reads the size from the template path, as a planned block is identified there by its name: 4x4
// counts 4 * 4 * 4 = 64 cells, 2x2 counts 8, and any other path counts as one. One 4-block and one
// 2-block together give 72.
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
    // With the alignment left out the path ends at the size, even for stone, which does have
    // column variants.
    EXPECT_EQ(ChunkGenerator::GetTemplatePath(BlockType::Stone, 2), "Blocks/StoneCube_2x2");
}

TEST(ChunkGeneratorTests, SameChunkPrestigeAndRetryGiveTheSameLayoutAndAnotherRetryAnother) {
    ChunkGeneratingConfig row = Row(300, 1, 6);
    // Open ranges and chances of one half give the draws something to decide; with fixed counts a
    // repeated layout would prove less.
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

    // Each of these calls changes one argument against the first plan, the retry from 2 to 3 and
    // then the chunk from 23 to 24, so each number has to reach the draws by itself.
    EXPECT_NE(first.Blocks, Plan(row, map, 23, 1, 3).Blocks);
    EXPECT_NE(first.Blocks, Plan(row, map, 24, 1, 2).Blocks);
}

TEST(ChunkGeneratorTests, StackedLargeBlocksLeaveRoomForOneMediumBlockAndNothingMore) {
    // One spot: two 4-blocks stack on it, a third cannot start at height 8, a 2-block can, and
    // then the spot is full, so the small blocks of the budget place nothing.
    const ChunkLayout layout = Plan(Row(300, 3, 2), SingleSpot(4), 5, 0, 0);
    ASSERT_EQ(layout.Blocks.size(), 3u);
    // Coordinates are block centres. The first 4-block fills heights 0 to 4 with its centre at 2,
    // the second fills 4 to 8 with its centre at 6, and the 2-block on top of them fills 8 to 10
    // with its centre at 9.
    EXPECT_EQ(layout.Blocks[0].Coordinates, Vector3(0, 2, 30));
    EXPECT_EQ(layout.Blocks[1].Coordinates, Vector3(0, 6, 30));
    EXPECT_EQ(layout.Blocks[2].Coordinates, Vector3(0, 9, 30));
    EXPECT_NE(layout.Blocks[1].TemplatePath.find("Cube_4x4"), std::string::npos);
    EXPECT_NE(layout.Blocks[2].TemplatePath.find("Cube_2x2"), std::string::npos);
    // The layout reports the row's budget here and not the three blocks that found room.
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
        // The certain single diamond uses one of the three blocks in the budget and lies at the
        // bottom. The two stones above it form a run of their own, which has a bottom and a top
        // but no middle.
        if (c.diamond) {
            row.DiamondChance = 1.0f;
            row.DiamondMin = row.DiamondMax = 1;
        }
        const ChunkLayout layout = Plan(row, SingleSpot(1), 1, 0, 0);
        EXPECT_EQ(Paths(layout), c.bottomToTop) << c.name;
        ASSERT_EQ(layout.Blocks.size(), 3u) << c.name;
        // The third cell of the column spans heights 2 to 3, so its centre is at 2.5. A small
        // block is also centred half a cell into its spot in x and z, unlike the large blocks
        // above, which sit on the spot's own coordinates.
        EXPECT_EQ(layout.Blocks[2].Coordinates, Vector3(0.5f, 2.5f, 30.5f)) << c.name;
    }
}

TEST(ChunkGeneratorTests, BossArenaPutsTheBossAtItsFixedSpotWhateverWasDrawn) {
    ChunkGeneratingConfig row = Row(200, 2, 2);
    for (bool villain : {false, true}) {
        const ChunkLayout layout = Plan(row, FullMap(4), 4, 0, 0, true, villain);
        ASSERT_FALSE(layout.Blocks.empty());
        // The boss comes first in the list and has no block type of its own, so it can be told
        // from the other blocks by its template path alone.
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
    // The three conditions below remove separate groups. Seven columns (-5 to 1) times six rows (3
    // to 8) make 42 spots; three more go at z 2 and two at x -3, which makes the 5. Of 160 spots
    // 113 stay.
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
    // The 4-block alone takes all 64 cells of the budget, so no 1-block follows that could turn to
    // gold. The average of 40 gold blocks then finds no taker, which shows as one logged line
    // while the 2-block keeps its own material.
    ChunkGeneratingConfig row = Row(64, 1, 1);
    row.GoldBlockAverage = 40;
    const ChunkLayout layout = Plan(row, FullMap(4), 8, 0, 0);
    // The temporary sink writes into a local vector, so the earlier sink must be back before an
    // ASSERT can leave the test.
    io::Log::SetSink(previous);

    ASSERT_EQ(layout.Blocks.size(), 2u);  // the 4-block and one 2-block, no budget for 1-blocks
    EXPECT_NE(layout.Blocks[1].Type, BlockType::Gold);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

// Blocks made from the real templates and pools.
class ChunkGeneratorBlocksTest : public ::testing::Test {
protected:
    ChunkGeneratorBlocksTest() {
        scenes::RegisterBlockTemplates(m_engine.Resources());
        EntityPoolManager::Construct();
        m_container = &engine::GameObject::Create("blocks");
        m_previousSink = io::Log::SetSink(
            [this](io::LogLevel, std::string_view text) { m_log.emplace_back(text); });
    }
    // Members are destroyed in reverse order, so m_log is gone before m_engine. Putting the
    // earlier sink back first keeps a message logged during the engine's teardown from being
    // written into a destroyed vector.
    ~ChunkGeneratorBlocksTest() override {
        io::Log::SetSink(m_previousSink);
        SingletonManager::ReleaseAll();
    }

    std::vector<BlockController*> Made() const {
        return m_container->GetComponentsInChildren<BlockController>();
    }

    engine::Engine m_engine;
    engine::GameObject* m_container = nullptr;
    std::vector<std::string> m_log;
    io::Log::Sink m_previousSink;
};

// Hands on the parsed value without looking at the parse result, so the texts given to it have to
// be well-formed JSON.
io::Json Level(const std::string& text) {
    return io::ParseJson(text).value;
}

TEST_F(ChunkGeneratorBlocksTest, CustomLevelEndsWithGoldWhenItHasNone) {
    struct Case {
        const char* name;
        const char* level;
        std::vector<BlockType> types;
        int gold;
    };
    // A level without gold gets its last block turned into gold, which counts 1 for size 1. Where
    // gold is there already nothing is changed, and a gold block of size 2 counts 9. An entry of
    // size 0 makes no block, but the search for the last block still ends on the entry after it.
    const std::vector<Case> cases = {
        {"three stones",
         R"({"Amount": 3, "Blocks": [{"Type": "Stone", "Size": 1}, {"Type": "Stone", "Size": 1},
                                     {"Type": "Stone", "Size": 1}]})",
         {BlockType::Stone, BlockType::Stone, BlockType::Gold},
         1},
        {"gold first",
         R"({"Amount": 2, "Blocks": [{"Type": "Gold", "Size": 2}, {"Type": "Dirt", "Size": 1}]})",
         {BlockType::Gold, BlockType::Dirt},
         9},
        {"a skipped entry still counts",
         R"({"Amount": 3, "Blocks": [{"Type": "Wood", "Size": 4}, {"Type": "Dirt", "Size": 0},
                                     {"Type": "Dirt", "Size": 1}]})",
         {BlockType::Wood, BlockType::Gold},
         1},
    };
    for (const Case& c : cases) {
        // Each level with pools and a floor of its own (pooled blocks keep their parents).
        SingletonManager::ReleaseAll();
        EntityPoolManager::Construct();
        m_container = &engine::GameObject::Create("blocks");
        ChunkLayout counts;
        ASSERT_TRUE(ChunkGenerator::GenerateFromCustomLevel(Level(c.level), Vector3(0, 0, 60),
                                                            m_container, counts))
            << c.name;
        std::vector<BlockType> types;
        for (BlockController* block : Made()) types.push_back(block->Type);
        EXPECT_EQ(types, c.types) << c.name;
        EXPECT_EQ(counts.GoldBlocks, c.gold) << c.name;
        // The comparison adds 1 for the case whose name holds "skipped": two blocks are made
        // there, yet the count stays at the level's three entries. Renaming that case would break
        // the sum.
        EXPECT_EQ(counts.BlocksInChunk,
                  static_cast<int>(c.types.size()) +
                      (std::string(c.name).find("skipped") != std::string::npos))
            << c.name;
    }
}

TEST_F(ChunkGeneratorBlocksTest, CustomLevelPositionsAreTenthsOfACell) {
    ChunkLayout counts;
    ASSERT_TRUE(ChunkGenerator::GenerateFromCustomLevel(
        Level(R"({"Amount": 2, "Blocks": [{"Type": "Dirt", "Size": 2, "X": 0.1, "Y": 0, "Z": -0.3},
                                          {"Type": "Gold", "Size": 1}]})"),
        Vector3(0, 0, 60), m_container, counts));
    ASSERT_EQ(Made().size(), 2u);
    // The file's 0.1 and -0.3 become 1 and -3 cells, and the origin's z of 60 is added to give 57.
    EXPECT_EQ(Made()[0]->Position(), Vector3(1, 0, 57));
}

TEST_F(ChunkGeneratorBlocksTest, AnInvalidCustomLevelMakesNothingAndIsLogged) {
    ChunkLayout counts;
    // One entry of an unknown type is enough to refuse the level as a whole: the call returns
    // false, the container stays empty and one message names the reason.
    EXPECT_FALSE(ChunkGenerator::GenerateFromCustomLevel(
        Level(R"({"Amount": 1, "Blocks": [{"Type": "Cheese", "Size": 1}]})"), Vector3(),
        m_container, counts));
    EXPECT_TRUE(Made().empty());
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("unknown block type"), std::string::npos) << m_log[0];
}

TEST_F(ChunkGeneratorBlocksTest, PlaceholdersBecomeBlocksOfTheirShapeWhereTheyStand) {
    engine::GameObject& chunk = engine::GameObject::Create("chunk");
    // Moving the parent away from the origin makes a child's local and world positions differ, so
    // the expected z of 30 shows that the world position is used.
    chunk.transform().SetPosition(Vector3(0, 0, 30));
    struct Case {
        BlockSize size;
        BlockType type;
        BlockAlignment alignment;
        const char* name;
    };
    // An alignment set by hand is kept in the name even for wood, for which GetTemplatePath leaves
    // it out. Both and Automatic add no suffix.
    const Case cases[] = {
        {BlockSize::Two, BlockType::Stone, BlockAlignment::Top, "StoneCube_2x2_Top"},
        {BlockSize::Two, BlockType::Stone, BlockAlignment::Both, "StoneCube_2x2"},
        {BlockSize::One, BlockType::Wood, BlockAlignment::Bottom, "WoodCube_1x1_Bottom"},
        {BlockSize::Four, BlockType::Gold, BlockAlignment::Automatic, "GoldCube_4x4"},
    };
    float x = -4;
    for (const Case& c : cases) {
        engine::GameObject& child = chunk.AddChild("placeholder");
        // Advances x before using it, so the four children stand at -2, 0, 2 and 4. The check at
        // the end works out the same values from the index, which also fixes the order in which
        // the blocks are made.
        child.transform().SetLocalPosition(Vector3(x += 2, 1, 0));
        child.AddComponent<BlockPlaceholder>(c.size, c.type, c.alignment);
    }
    EXPECT_EQ(ChunkGenerator::GenerateFromPlaceholders(chunk, m_container), 4);
    const auto made = Made();
    ASSERT_EQ(made.size(), 4u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->gameObject().name(), cases[i].name);
        EXPECT_EQ(made[i]->Type, cases[i].type);
        EXPECT_EQ(made[i]->Position(), Vector3(-2.0f + 2.0f * static_cast<float>(i), 1, 30));
    }
}

// A shipped map plans the same chunk whether its small blocks find their neighbours through the
// floor's grid or by searching the spots: a spot off the grid, where no block may start, turns
// the search on and changes nothing else.
TEST(ChunkGeneratorTests, AMapWithASpotOffTheGridPlansTheSameChunks) {
    // A separate instance rather than the shared one, so loading the shipped tables here leaves
    // nothing behind for other tests.
    Economies economies;
    ASSERT_NO_THROW(economies.LoadConfigs(
        ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config")));
    const auto& rows = *economies.ChunkGeneratings();
    const auto& maps = *economies.ChunkMaps();
    ASSERT_FALSE(rows.empty());
    struct Case {
        std::size_t row;
        int chunk, prestige, retry;
        bool boss;
    };
    // The rows are taken from the start, the middle, the end and a third of the way in, and
    // combined with chunk numbers chosen independently of them. The last case covers the boss
    // arena, which removes spots before the blocks are placed.
    const Case cases[] = {
        {0, 3, 0, 0, false},
        {rows.size() / 2, 41, 0, 2, false},
        {rows.size() - 1, 402, 3, 0, false},
        {rows.size() / 3, 24, 1, 1, true},
    };
    for (const Case& c : cases) {
        const ChunkGeneratingConfig& row = rows[c.row];
        for (std::size_t m = 0; m < maps.size(); ++m) {
            ChunkMapConfig offGrid = maps[m];
            offGrid.ChunkMap.push_back({40, 0, 40, 0});
            const ChunkLayout grid = Plan(row, maps[m], c.chunk, c.prestige, c.retry, c.boss);
            const ChunkLayout searched = Plan(row, offGrid, c.chunk, c.prestige, c.retry, c.boss);
            const std::string where = "chunk " + std::to_string(c.chunk) + ", map " +
                                      std::to_string(m) + (c.boss ? ", boss" : "");
            // The sizes must agree before the loop, since the loop uses one index for both lists.
            ASSERT_EQ(grid.Blocks.size(), searched.Blocks.size()) << where;
            ASSERT_FALSE(grid.Blocks.empty()) << where;
            for (std::size_t i = 0; i < grid.Blocks.size(); ++i) {
                EXPECT_EQ(grid.Blocks[i].Type, searched.Blocks[i].Type) << where << ", " << i;
                EXPECT_EQ(grid.Blocks[i].TemplatePath, searched.Blocks[i].TemplatePath)
                    << where << ", " << i;
                EXPECT_EQ(grid.Blocks[i].Coordinates, searched.Blocks[i].Coordinates)
                    << where << ", " << i;
            }
            EXPECT_EQ(grid.GoldBlocks, searched.GoldBlocks) << where;
        }
    }
}

TEST_F(ChunkGeneratorBlocksTest, EveryShippedRowLaysOutOnlyBlocksThatHaveTemplates) {
    Economies economies;
    ASSERT_NO_THROW(economies.LoadConfigs(
        ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config")));
    const auto& maps = *economies.ChunkMaps();
    int chunksLaidOut = 0;
    for (const auto& row : *economies.ChunkGeneratings()) {
        // Plans the first five chunks from each row's starting chunk on, each with the map that
        // ChunkMapIndex picks for it, at prestige 0 and retry 0.
        for (int chunk = row.Chunk; chunk < row.Chunk + 5; ++chunk) {
            const ChunkLayout layout = ChunkGenerator::PlanFromConfig(
                row, maps[static_cast<std::size_t>(ChunkGenerator::ChunkMapIndex(chunk, false))],
                Vector3(0, 0, 30.0f * static_cast<float>(chunk)), chunk, 0, 0, false, false);
            // TNT blocks come on top of the budget.
            EXPECT_LE(Volume(layout), row.MaxBlocks + 8 * row.TNTMax) << "chunk " << chunk;
            for (const auto& block : layout.Blocks)
                ASSERT_TRUE(m_engine.Resources().HasTemplate(block.TemplatePath))
                    << block.TemplatePath << " at chunk " << chunk;
            ++chunksLaidOut;
        }
    }
    EXPECT_GT(chunksLaidOut, 0);
    // The streamed m_log.front() is evaluated only when the check fails, and then the log holds at
    // least one line, so an empty log is never read.
    EXPECT_TRUE(m_log.empty()) << m_log.front();
}

}  // namespace
}  // namespace delve
