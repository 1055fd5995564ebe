// The shipped hand-made chunks: every one reads, stands on the floor, and together they teach
// every block size and the materials of the first gear sets; a broken file is logged and gives
// no template, so the chunk hub generates that chunk.
#include "scenes/world/ChunkTemplates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "world/chunks/BlockPlaceholder.h"
#include "world/chunks/HandmadeChunkFile.h"

namespace delve {
namespace {

// Tests the hand-made chunk layouts twice, as parsed blocks and as templates in the engine's
// resources. The fixture reads each layout from the source tree and registers its text before a
// test starts, because RegisterChunkTemplates builds from those registered texts. A test can
// therefore swap one text for a broken one before it registers the templates. Log output goes into
// m_warnings, so the tests can check both silence and the one expected complaint.
std::string ShippedLayout(int chunk) {
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/chunks/Chunk" +
                     std::to_string(chunk) + ".json");
    std::stringstream text;
    // A file that can't be opened inserts nothing, so the caller gets empty text rather than an
    // error here.
    text << in.rdbuf();
    return text.str();
}

class ChunkTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previousSink = io::Log::SetSink(
            [this](io::LogLevel, std::string_view text) { m_warnings.emplace_back(text); });
        for (int c = scenes::kFirstHandmadeChunk; c <= scenes::kLastHandmadeChunk; ++c)
            m_engine.Resources().RegisterText(scenes::ChunkLayoutPath(c), ShippedLayout(c));
    }
    // The sink captures this fixture, and m_warnings is destroyed before m_engine, so the old sink
    // must be back before either goes.
    void TearDown() override { io::Log::SetSink(m_previousSink); }

    engine::Engine m_engine;
    std::vector<std::string> m_warnings;
    io::Log::Sink m_previousSink;
};

TEST_F(ChunkTemplatesTest, ShippedChunksReadStandOnTheFloorAndTeachEverySize) {
    std::set<BlockSize> sizes;
    std::set<BlockType> types;
    for (int c = scenes::kFirstHandmadeChunk; c <= scenes::kLastHandmadeChunk; ++c) {
        const HandmadeChunkResult layout =
            HandmadeChunkFile::Read(ShippedLayout(c), "Chunk" + std::to_string(c));
        ASSERT_TRUE(layout.ok) << layout.error;
        // Holds the unit cells the blocks occupy, counted up from each block's lowest corner; a
        // block of edge 2 at 0,0,0 adds eight cells, 0 to 1 on each axis.
        std::set<std::tuple<int, int, int>> filled;
        bool gold = false;
        for (const auto& block : layout.blocks) {
            sizes.insert(block.Size);
            types.insert(block.Type);
            gold = gold || block.Type == BlockType::Gold;
            for (int dx = 0; dx < block.Edge(); ++dx)
                for (int dy = 0; dy < block.Edge(); ++dy)
                    for (int dz = 0; dz < block.Edge(); ++dz)
                        filled.insert({block.X + dx, block.Y + dy, block.Z + dz});
        }
        EXPECT_TRUE(gold) << "chunk " << c << " pays no coins";
        // A second pass, because a supporting block may come later in the layout than the block it
        // carries.
        for (const auto& block : layout.blocks) {
            if (block.Y == 0) continue;
            // One filled cell under any part of the bottom face is enough; overhang is allowed.
            bool resting = false;
            for (int dx = 0; dx < block.Edge(); ++dx)
                for (int dz = 0; dz < block.Edge(); ++dz)
                    resting = resting || filled.count({block.X + dx, block.Y - 1, block.Z + dz});
            EXPECT_TRUE(resting) << "chunk " << c << ": a block floats at " << block.X << ","
                                 << block.Y << "," << block.Z;
        }
    }
    // The sizes must match exactly, while the materials below only have to be among those used.
    EXPECT_EQ(sizes, (std::set<BlockSize>{BlockSize::One, BlockSize::Two, BlockSize::Four}));
    for (BlockType material : {BlockType::Grass, BlockType::Dirt, BlockType::Wood})
        EXPECT_TRUE(types.count(material)) << ToString(material);
}

TEST_F(ChunkTemplatesTest, TemplatesHoldOnePlaceholderPerBlockAtItsCentre) {
    EXPECT_EQ(scenes::RegisterChunkTemplates(m_engine.Resources()), 19);
    EXPECT_TRUE(m_warnings.empty());
    engine::GameObject* chunk = m_engine.Resources().Instantiate(
        scenes::ChunkTemplatePath(3), engine::Vector3(0, 0, 90), engine::Quaternion::identity());
    ASSERT_NE(chunk, nullptr);
    const auto placeholders = chunk->GetComponentsInChildren<BlockPlaceholder>();
    const HandmadeChunkResult layout = HandmadeChunkFile::Read(ShippedLayout(3), "Chunk3");
    // The loop indexes both lists by i, so the sizes must agree first; it also requires
    // placeholders in layout order.
    ASSERT_EQ(placeholders.size(), layout.blocks.size());
    for (std::size_t i = 0; i < placeholders.size(); ++i) {
        EXPECT_EQ(placeholders[i]->Type(), layout.blocks[i].Type);
        EXPECT_EQ(placeholders[i]->Width(), layout.blocks[i].Edge());
        // Instantiating at z 90 shows that the placeholders move with the chunk's root.
        EXPECT_EQ(placeholders[i]->transform().position(),
                  layout.blocks[i].Centre() + engine::Vector3(0, 0, 90));
    }
}

TEST_F(ChunkTemplatesTest, ABrokenOrMissingLayoutIsLoggedAndGivesNoTemplate) {
    m_engine.Resources().RegisterText(scenes::ChunkLayoutPath(5),
                                      R"({"Blocks": [{"Type": "Lava", "Size": "One"}]})");
    // One fewer than the 19 of the intact set: chunk 5 drops out and chunk 6 after it still
    // registers.
    EXPECT_EQ(scenes::RegisterChunkTemplates(m_engine.Resources()), 18);
    EXPECT_FALSE(m_engine.Resources().HasTemplate(scenes::ChunkTemplatePath(5)));
    EXPECT_TRUE(m_engine.Resources().HasTemplate(scenes::ChunkTemplatePath(6)));
    ASSERT_EQ(m_warnings.size(), 1u);
    EXPECT_NE(m_warnings[0].find("ChunkLayouts/Chunk5"), std::string::npos) << m_warnings[0];
}

}  // namespace
}  // namespace delve
