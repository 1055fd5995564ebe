#include "world/chunks/ChunkRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/registries/BindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "scenes/world/BiomeTemplates.h"
#include "scenes/world/BlockTemplates.h"
#include "scenes/world/ChunkTemplates.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/config/TestProduct.h"
#include "world/biomes/BiomeStrips.h"
#include "world/blocks/BlockController.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/HandmadeChunkFile.h"
#include "world/editor/ARLevelFile.h"
#include "world/editor/ARService.h"
#include "world/progress/WorldRunner.h"

namespace delve {
namespace {

std::string ShippedText(const std::string& path) {
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ShippedLayout(int chunk) {
    return ShippedText("chunks/Chunk" + std::to_string(chunk) + ".json");
}

// "Main"'s playfield over the shipped tables, templates and hand-made chunks.
class ChunkRunnerTest : public ::testing::Test {
protected:
    ChunkRunnerTest() {
        m_previousSink = io::Log::SetSink(
            [this](io::LogLevel, std::string_view text) { m_log.emplace_back(text); });
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
        EconomyHelpers::Construct();
        scenes::RegisterBlockTemplates(m_engine.Resources());
        for (int c = scenes::kFirstHandmadeChunk; c <= scenes::kLastHandmadeChunk; ++c)
            m_engine.Resources().RegisterText(scenes::ChunkLayoutPath(c), ShippedLayout(c));
        scenes::RegisterChunkTemplates(m_engine.Resources());
        EntityPoolManager::Construct();
        engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        BindingManager::Construct();
        BindingManager::Instance()->BlockContainer = engine::GameObject::Create("blocks");
    }
    ~ChunkRunnerTest() override {
        SingletonManager::ReleaseAll();
        Economies::Instance().Clear();
        BindingManager::Release();
        io::Log::SetSink(m_previousSink);
    }

    // The hub with the world record and, as in "Main", the camera's runner following its moves.
    ChunkRunner& Start() {
        WorldRunner& world = WorldRunner::Construct();
        ChunkRunner& chunks = ChunkRunner::Construct();
        CameraMoveRunner& camera = CameraMoveRunner::Construct();
        CameraMoveRunner::Inputs inputs;
        inputs.MoveForward = chunks.MoveForward;
        camera.Bind(inputs);
        chunks.PostInit();
        world.PostInit();
        return chunks;
    }

    // Until the camera has arrived at the chunk.
    void Settle() {
        m_engine.StepFrames(static_cast<int>(CameraMoveRunner::MoveDuration * 60.0f) + 2);
    }

    // Breaks every live block, the pieces of split blocks too; false when the chunk never clears.
    static bool ClearChunk(ChunkRunner& chunks, int chunk) {
        for (int round = 0; round < 1000; ++round) {
            if (PlayerData::Instance().MainChunk.Value() != chunk) return true;
            if (chunks.Blocks().empty()) return false;
            BlockController* block = chunks.Blocks().front();
            const BigDouble health = chunks.CurrentChunkHealth.Value();
            block->CauseDamage(block->AllBlocksHitPoints + BigDouble(1.0));
            const bool sameChunk = PlayerData::Instance().MainChunk.Value() == chunk;
            if (sameChunk && !(chunks.CurrentChunkHealth.Value() < health)) {
                ADD_FAILURE() << "a hit left the health of chunk " << chunk << " unchanged";
                return false;
            }
            if (sameChunk && chunks.CurrentChunkHealth.Value() < BigDouble()) return false;
        }
        return false;
    }

    engine::Engine m_engine;
    std::vector<std::string> m_log;
    io::Log::Sink m_previousSink;
};

TEST_F(ChunkRunnerTest, ANewPlayerWalksFromTheBaseCampThroughTheTutorialIntoGeneratedChunks) {
    ChunkRunner& chunks = Start();
    ASSERT_TRUE(chunks.Blocks().empty()) << "the base camp has no blocks";
    const float startZ = chunks.ChunkOrigin().z;
    std::vector<bool> moves;
    const auto subscription =
        chunks.MoveForward.Subscribe([&moves](bool v) { moves.push_back(v); });

    chunks.StartAdventure();
    chunks.StartAdventure();  // the second press finds live blocks
    ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), 1);

    for (int chunk = 1; chunk <= 24; ++chunk) {
        ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), chunk);
        Settle();
        EXPECT_EQ(chunks.ChunkOrigin().z, startZ + 30.0f * static_cast<float>(chunk));
        ASSERT_FALSE(chunks.Blocks().empty()) << "chunk " << chunk;
        EXPECT_EQ(chunks.AllBlockAmount.Value(), static_cast<int>(chunks.Blocks().size()));
        EXPECT_GT(chunks.ChunkMaxHealth.Value(), BigDouble());
        if (chunk < 20) {
            // Hand-made chunks stand where their layout puts them.
            const HandmadeChunkResult layout =
                HandmadeChunkFile::Read(ShippedLayout(chunk), "chunk");
            EXPECT_EQ(chunks.Blocks().size(), layout.blocks.size()) << "chunk " << chunk;
        }
        ASSERT_TRUE(ClearChunk(chunks, chunk)) << "chunk " << chunk << " never clears";
    }
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 25);
    EXPECT_EQ(PlayerData::Instance().LifetimeChunk.Value(), 25);
    EXPECT_EQ(moves.size(), 25u);
}

TEST_F(ChunkRunnerTest, HealthFallsWithEveryHitAndNeverBelowZero) {
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    Settle();
    const BigDouble full = chunks.CurrentChunkHealth.Value();
    chunks.RemoveChunkHealth(BigDouble(1.0));
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), full - BigDouble(1.0));
    chunks.RemoveChunkHealth(full * BigDouble(10.0));
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), BigDouble());
}

TEST_F(ChunkRunnerTest, GoldRewardsShareTheChunksWorthAndArePaidThroughTheWallet) {
    FundRunner& wallet = FundRunner::Construct();
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    const BigDouble blockReward = EconomyHelpers::Instance()->GetBiomeConfig(1).BlockReward;
    struct Case {
        int blocks, gold;
        BigDouble reward;
    };
    const Case cases[] = {
        {100, 40, BigDouble(2.5) * blockReward},
        {75, 75, blockReward},
    };
    for (const Case& c : cases) {
        chunks.BlocksInChunk.Value(c.blocks);
        chunks.GoldBlocks.Value(c.gold);
        EXPECT_EQ(chunks.GoldBlockReward.Value(), c.reward) << c.blocks << "/" << c.gold;
    }

    const BigDouble before = wallet.PendingCoins();
    chunks.PayBlockReward(BlockType::Gold, engine::Vector3());
    EXPECT_EQ(wallet.PendingCoins(), before + blockReward);
    chunks.PayBlockReward(BlockType::Stone, engine::Vector3());
    EXPECT_EQ(wallet.PendingCoins(), before + blockReward);
}

TEST_F(ChunkRunnerTest, AHandmadeChunkCountsTheGoldUnitsOfItsGoldBlocks) {
    EXPECT_EQ(ChunkRunner::GoldUnits(1), 1);
    EXPECT_EQ(ChunkRunner::GoldUnits(2), 9);
    EXPECT_EQ(ChunkRunner::GoldUnits(4), 73);
    EXPECT_EQ(ChunkRunner::GoldUnits(3), 0);
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    int expected = 0;
    for (const HandmadeBlock& block : HandmadeChunkFile::Read(ShippedLayout(1), "chunk").blocks)
        if (block.Type == BlockType::Gold) expected += ChunkRunner::GoldUnits(block.Edge());
    EXPECT_GT(expected, 0);
    EXPECT_EQ(chunks.GoldBlocks.Value(), expected);
    EXPECT_EQ(chunks.BlocksInChunk.Value(),
              EconomyHelpers::Instance()->GetChunkGeneratingConfig(1, false).MaxBlocks);
}

TEST_F(ChunkRunnerTest, BlockSoundsAreThrottledPerKindByTheGameClock) {
    ChunkRunner& chunks = Start();
    // Without listeners each queued sound is reported by name, which counts what started.
    const auto started = [this](const std::string& clip) {
        return std::count_if(m_log.begin(), m_log.end(), [&clip](const std::string& line) {
            return line.find("No EventListeners: " + clip) != std::string::npos;
        });
    };
    chunks.TryToPlayHitAudioClipForBlock("Hit");
    EXPECT_EQ(started("Hit"), 0) << "no sound before the clock has run 0.05 s";
    chunks.AdvanceSoundTimers(500'001);
    chunks.TryToPlayDestroyAudioClipForBlock("Break");
    chunks.AdvanceSoundTimers(300'000);  // 0.03 s later
    chunks.TryToPlayDestroyAudioClipForBlock("Break");
    chunks.TryToPlayHitAudioClipForBlock("Hit");
    EXPECT_EQ(started("Break"), 1);
    EXPECT_EQ(started("Hit"), 1) << "a break sound never holds back a hit sound";
    chunks.AdvanceSoundTimers(500'001);
    chunks.TryToPlayDestroyAudioClipForBlock("Break");
    EXPECT_EQ(started("Break"), 2);
}

TEST_F(ChunkRunnerTest, ALayoutWithNoBlockIsClearedAtOnce) {
    m_engine.Resources().RegisterTemplate(ChunkRunner::GetChunkTemplatePath(1),
                                          [](engine::GameObject&) {});
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 2);
    EXPECT_EQ(chunks.ChunkOrigin().z, 60.0f);
    EXPECT_FALSE(chunks.Blocks().empty());
}

TEST_F(ChunkRunnerTest, ASavedChunkIsLaidOutWhereThePlayfieldStandsWhenTheSceneStarts) {
    PlayerData::Instance().MainChunk.Value(23);
    ChunkRunner& chunks = Start();
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 23);
    EXPECT_FALSE(chunks.Blocks().empty());
    EXPECT_EQ(chunks.ChunkOrigin().z, 0.0f);
}

TEST_F(ChunkRunnerTest, TheChunksHealthIsReckonedOnceTheCameraHasStopped) {
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    Settle();
    BigDouble total;
    for (const BlockController* block : chunks.Blocks()) total = total + block->AllBlocksHitPoints;
    EXPECT_EQ(chunks.ChunkMaxHealth.Value(), total);
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), total);

    // A clear moves the camera on; the bar stays empty while it travels.
    ASSERT_TRUE(ClearChunk(chunks, 1));
    ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), 2);
    EXPECT_TRUE(CameraMoveRunner::Instance()->IsCameraMoving.Value());
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), BigDouble());
    m_engine.StepFrames(30);
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), BigDouble()) << "the camera is still moving";
    Settle();
    BigDouble next;
    for (const BlockController* block : chunks.Blocks()) next = next + block->AllBlocksHitPoints;
    EXPECT_GT(next, BigDouble());
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), next);
    EXPECT_EQ(chunks.ChunkMaxHealth.Value(), next);
}

TEST_F(ChunkRunnerTest, SceneryStripsFollowTheChunksThreeAtATime) {
    BiomeListManager& list =
        engine::GameObject::Create("BiomeList").AddComponent<BiomeListManager>();
    ASSERT_TRUE(scenes::RegisterBiomeTemplates(m_engine.Resources(),
                                               ShippedText("biomes/biomes.json"), list));
    BindingManager::Instance()->BiomeList = &list;
    engine::GameObject& container = engine::GameObject::Create("biomes");
    BindingManager::Instance()->BiomeContainer = &container;
    ChunkRunner& chunks = Start();
    ASSERT_NE(chunks.Biomes(), nullptr);
    const auto queued = [&chunks] {
        std::vector<std::int32_t> zs;
        for (const BiomePos& strip : chunks.Biomes()->Queue()) zs.push_back(strip.Z);
        return zs;
    };
    // The base camp asks for its own strip and the one ahead.
    EXPECT_EQ(queued(), (std::vector<std::int32_t>{0, 30}));
    EXPECT_EQ(container.childCount(), 2);
    for (int chunk = 1; chunk <= 3; ++chunk) {
        if (chunk == 1) {
            chunks.StartAdventure();
        } else {
            Settle();
            ASSERT_TRUE(ClearChunk(chunks, chunk - 1));
        }
        const std::int32_t here = 30 * chunk;
        if (chunk == 1) {
            EXPECT_EQ(queued(), (std::vector<std::int32_t>{0, 30, 60}));
        } else {
            EXPECT_EQ(queued(), (std::vector<std::int32_t>{here - 30, here, here + 30}));
        }
    }
    // The strips that left the queue go 3 s later.
    Settle();
    m_engine.StepFrames(120);
    EXPECT_EQ(container.childCount(), 3);
    chunks.ResetChunks();
    EXPECT_TRUE(chunks.Biomes()->Queue().empty());
    m_engine.Step();
    EXPECT_EQ(container.childCount(), 0);
}

// A custom level of `count` size-1 blocks of `type` in rows of ten over the floor.
io::Json CustomLevel(int count, const std::string& type) {
    std::vector<ARLevelBlock> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.push_back({type, 1, 0.1f * static_cast<float>(i % 10 - 5), 0.0f,
                          0.1f * static_cast<float>(i / 10)});
    }
    return ARLevelFile::ToJson(count, blocks);
}

class CustomLevelChunkTest : public ChunkRunnerTest {
protected:
    CustomLevelChunkTest() {
        auto& r = *BindingManager::Instance();
        r.CustomLevelNode = engine::GameObject::Create("CustomLevelNode");
        r.CustomLevelFinishedNode = engine::GameObject::Create("CustomLevelFinishedNode");
        r.CustomLevelNode->SetActive(false);
        r.CustomLevelFinishedNode->SetActive(false);
        // The level file's cipher key.
        m_product = std::make_unique<testing::ScopedProduct>();
        // Past the hand-made chunks, one chunk before the first custom-level chunk.
        PlayerData::Instance().MainChunk.Value(21);
    }
    ~CustomLevelChunkTest() override {
        ARService::Instance().DebugDeleteARLevel();
        ARService::Instance().ShowCustomLevel.Value(false);
    }
    std::unique_ptr<testing::ScopedProduct> m_product;
    static void SaveLevel(const io::Json& level) {
        ARLevelFile::Write(ARLevelFile::Path(), level);
        ARService::Instance().LoadARLevel(ARLevelFile::kFileName);
    }
    void Next(ChunkRunner& chunks) {
        Settle();
        const int chunk = PlayerData::Instance().MainChunk.Value();
        ASSERT_TRUE(ClearChunk(chunks, chunk)) << "chunk " << chunk;
    }
};

TEST_F(CustomLevelChunkTest, ThePlayersLevelIsLaidOutAtItsChunksAndItsMarkersFollow) {
    SaveLevel(CustomLevel(30, "Stone"));
    ASSERT_NE(ARService::Instance().ARLevelObject(), nullptr);
    ChunkRunner& chunks = Start();
    EXPECT_FALSE(chunks.CustomLevel.Value()) << "chunk 21 is generated";
    Next(chunks);
    ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), 22);
    EXPECT_TRUE(chunks.CustomLevel.Value());
    ASSERT_EQ(chunks.Blocks().size(), 30u);
    EXPECT_EQ(chunks.BlocksInChunk.Value(), 30);
    EXPECT_EQ(chunks.GoldBlocks.Value(), 1) << "a level without gold ends with a gold block";
    EXPECT_EQ(chunks.Blocks().back()->Type, BlockType::Gold);
    // Tenths of a cell in the file, cells on the playfield.
    EXPECT_EQ(chunks.Blocks().front()->Position(),
              chunks.ChunkOrigin() + engine::Vector3(-5.0f, 0.0f, 0.0f));
    EXPECT_TRUE(BindingManager::Instance()->CustomLevelNode->activeSelf());
    Next(chunks);
    EXPECT_FALSE(chunks.CustomLevel.Value()) << "chunk 23 is generated";
    EXPECT_FALSE(BindingManager::Instance()->CustomLevelNode->activeSelf());
    EXPECT_TRUE(BindingManager::Instance()->CustomLevelFinishedNode->activeSelf());

    // The player asks to see it now: the next chunk shows it whatever its number.
    ARService::Instance().ShowCustomLevel.SetValueAndForceNotify(true);
    Next(chunks);
    ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), 24);
    EXPECT_TRUE(chunks.CustomLevel.Value());
    EXPECT_FALSE(ARService::Instance().ShowCustomLevel.Value()) << "the request is used up";
    Next(chunks);
    EXPECT_FALSE(chunks.CustomLevel.Value());
}

TEST_F(CustomLevelChunkTest, ALevelTheMainGameMayNotShowLeavesTheChunkGenerated) {
    struct Case {
        const char* what;
        io::Json level;
    };
    const Case cases[] = {
        {"fewer than 30 blocks", CustomLevel(29, "Stone")},
        {"an unknown block type", CustomLevel(30, "Blocks/../Secret")},
    };
    for (const Case& c : cases) {
        SaveLevel(CustomLevel(30, "Stone"));
        ASSERT_NE(ARService::Instance().ARLevelObject(), nullptr);
        SaveLevel(c.level);
        EXPECT_EQ(ARService::Instance().ARLevelObject(), nullptr) << c.what;
    }
    PlayerData::Instance().MainChunk.Value(22);
    ChunkRunner& chunks = Start();
    EXPECT_FALSE(chunks.CustomLevel.Value());
    EXPECT_FALSE(chunks.Blocks().empty());
    EXPECT_NE(chunks.Blocks().size(), 30u) << "the generated chunk, not the level";
}

}  // namespace
}  // namespace delve
