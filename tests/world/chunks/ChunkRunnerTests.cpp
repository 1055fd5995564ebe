/*
 * Checks the hub that runs the playfield: laying out chunks, moving the camera on, tracking health
 * and rewards, and passing damage to blocks and bosses. The base fixture loads the shipped tables
 * and templates into shared singletons, and Start builds the runners in a fixed order, so saved
 * state has to be set before it is called. Derived fixtures add custom levels, skills or the map
 * sequence. The damage tests skip Start and place blocks by hand on a hub without a layout. Much
 * of the behaviour is spread over frames, so the tests step the engine by counted amounts between
 * checks.
 */
#include "world/chunks/ChunkRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock/TickerService.h"
#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/boosters/GoldFingerRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillRunner.h"
#include "economy/skills/TapBoostRunner.h"
#include "economy/skills/TntRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "scenes/boss/BossTemplates.h"
#include "scenes/world/BiomeTemplates.h"
#include "scenes/world/BlockTemplates.h"
#include "scenes/world/ChunkTemplates.h"
#include "scenes/world/TntTemplates.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/config/TestProduct.h"
#include "world/biomes/BiomeListManager.h"
#include "world/biomes/BiomeStrips.h"
#include "world/blocks/BlockController.h"
#include "world/blocks/BlockHelper.h"
#include "world/blocks/IBlock.h"
#include "world/blocks/TntCube.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossBlockController.h"
#include "world/boss/BossIndexRunner.h"
#include "world/boss/BossSuccessRunner.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/chunks/ChunkGenerator.h"
#include "world/chunks/HandmadeChunkFile.h"
#include "world/editor/ARLevelFile.h"
#include "world/editor/ARService.h"
#include "world/events/DynamiteRunner.h"
#include "world/input/WorldLayers.h"
#include "world/map/MapNodeRunner.h"
#include "world/map/MapRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve {
namespace {

// A file that cannot be opened gives an empty string here rather than an error, so a wrong path
// shows up only later, in whatever uses the text.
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
    // The order matters: the tables are loaded before the new game and the economy helpers are set
    // up, and the scene's binding object is created under its fixed name before BindingManager is
    // constructed. The sink goes in first so that messages from the whole setup are collected too.
    ChunkRunnerTest() {
        m_previousSink = io::Log::SetSink(
            [this](io::LogLevel, std::string_view text) { m_log.emplace_back(text); });
        // An empty scene, in which a test may place the scene's loader.
        SceneLoader::ResetProcessStateForTests();
        m_engine.Scenes().Register("Initialize", [](engine::Scene&) {});
        m_engine.Scenes().LoadScene("Initialize");
        m_engine.Step();
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
        EconomyHelpers::Construct();
        scenes::RegisterBlockTemplates(m_engine.Resources());
        for (int c = scenes::kFirstHandmadeChunk; c <= scenes::kLastHandmadeChunk; ++c)
            m_engine.Resources().RegisterText(scenes::ChunkLayoutPath(c), ShippedLayout(c));
        scenes::RegisterChunkTemplates(m_engine.Resources());
        scenes::RegisterBossTemplates(m_engine.Resources(), 0);
        EntityPoolManager::Construct();
        engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        BindingManager::Construct();
        BindingManager::Instance()->BlockContainer = engine::GameObject::Create("blocks");
    }
    // The singletons, tables, bindings and loader state belong to the process, not to the fixture,
    // so whatever stays here would be seen by the next test. The sink is restored last, while
    // m_log is still alive, and so still collects what the teardown logs.
    ~ChunkRunnerTest() override {
        SingletonManager::ReleaseAll();
        Economies::Instance().Clear();
        BindingManager::Release();
        SceneLoader::ResetProcessStateForTests();
        io::Log::SetSink(m_previousSink);
    }

    // The hub with the world record and, as in "Main", the camera's runner following its moves;
    // `later` makes the runners the scene makes after these, before the hub is completed.
    ChunkRunner& Start(const std::function<void()>& later = {}) {
        WorldRunner& world = WorldRunner::Construct();
        ChunkRunner& chunks = ChunkRunner::Construct();
        BossIndexRunner::Construct();
        BossSuccessRunner& success = BossSuccessRunner::Construct();
        // Stands in for saving: the reasons are only recorded, in the order in which they are
        // asked for, and tests compare the whole list.
        BossBattleRunner::Construct().SetSaveRequest(
            [this](const std::string& reason) { m_saves.push_back(reason); });
        CameraMoveRunner& camera = CameraMoveRunner::Construct();
        CameraMoveRunner::Inputs inputs;
        inputs.MoveForward = chunks.MoveForward;
        camera.Bind(inputs);
        if (later) later();
        chunks.PostInit();
        world.PostInit();
        success.PostInit();
        return chunks;
    }

    // Until the camera has arrived at the chunk.
    void Settle() {
        // The cast drops any fraction of a frame, and the two added frames make sure that the move
        // has ended and its effects have run.
        m_engine.StepFrames(static_cast<int>(CameraMoveRunner::MoveDuration * 60.0f) + 2);
    }

    // Breaks every live block, the pieces of split blocks too; false when the chunk never clears.
    // A boss arena that follows the chunk counts as cleared. The camera arrives first, so that
    // the chunk's health has been reckoned.
    bool ClearChunk(ChunkRunner& chunks, int chunk) {
        const CameraMoveRunner* camera = CameraMoveRunner::Instance();
        if (camera != nullptr && camera->IsCameraMoving.Value()) Settle();
        // Each round first looks at how the last hit left things: another chunk number or a
        // standing boss means cleared, while an empty block list with neither means that the chunk
        // is stuck. The limit of 1000 rounds turns an endless chunk into a failed test instead of
        // a hang.
        for (int round = 0; round < 1000; ++round) {
            if (PlayerData::Instance().MainChunk.Value() != chunk) return true;
            if (chunks.BossBlock.Value() != nullptr) return true;
            if (chunks.Blocks().empty()) return false;
            BlockController* block = chunks.Blocks().front();
            const BigDouble health = chunks.CurrentChunkHealth.Value();
            // One more than the hit points of the block and its pieces breaks it in one hit,
            // whatever its size. A split block may put new pieces in the list, which later rounds
            // take from the front.
            block->CauseDamage(block->AllBlocksHitPoints + BigDouble(1.0));
            // The last hit can bring the next chunk or the arena within the same call. From then
            // on the health value belongs to the new layout, so it is compared with the old one
            // only while the chunk is the same.
            const bool sameChunk = PlayerData::Instance().MainChunk.Value() == chunk &&
                                   chunks.BossBlock.Value() == nullptr;
            if (sameChunk && !(chunks.CurrentChunkHealth.Value() < health)) {
                ADD_FAILURE() << "a hit left the health of chunk " << chunk << " unchanged";
                return false;
            }
            if (sameChunk && chunks.CurrentChunkHealth.Value() < BigDouble()) return false;
        }
        return false;
    }

    // Clears the arena's blocks, kills the boss and collects its reward.
    static void BeatBoss(ChunkRunner& chunks) {
        for (int round = 0; round < 1000 && !chunks.Blocks().empty(); ++round) {
            BlockController* block = chunks.Blocks().front();
            block->CauseDamage(block->AllBlocksHitPoints + BigDouble(1.0));
        }
        ASSERT_TRUE(chunks.Blocks().empty());
        IBlock* boss = chunks.BossBlock.Value();
        ASSERT_NE(boss, nullptr);
        // The blocks have to be gone first: the fight is expected to be active once the arena is
        // empty, and only then does one hit of the boss's full health end it.
        ASSERT_TRUE(BossBattleRunner::Instance()->BossBattleActive.Value());
        boss->CauseDamage(BossBattleRunner::Instance()->BossFullHP.Value());
        EXPECT_EQ(chunks.BossBlock.Value(), nullptr) << "a beaten boss breaks at once";
        BossSuccessRunner::Instance()->Collect();
    }

    engine::Engine m_engine;
    std::vector<std::string> m_saves;
    std::vector<std::string> m_log;
    io::Log::Sink m_previousSink;
};

// Walks the whole early game in one run: an empty base camp, hand-made chunks up to 19, generated
// ones from 20, and a boss arena after each fifth chunk starting with 4. The state carries over
// from chunk to chunk, so a failure late in the loop may have begun much earlier.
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

    int arenas = 0;
    for (int chunk = 1; chunk <= 24; ++chunk) {
        ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), chunk);
        Settle();
        // Each arena pushes everything after it one depth further while the chunk number stays.
        // Chunk 6 comes after the arena of chunk 4, so it stands at startZ + 30 * (6 + 1), which
        // is 210 further on.
        EXPECT_EQ(chunks.ChunkOrigin().z, startZ + 30.0f * static_cast<float>(chunk + arenas));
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
        // True for 4, 9, 14, 19 and 24, so the loop meets five arenas.
        if (chunk % 5 == 4) {
            // The boss arena stands at the same chunk number, one chunk's depth further on.
            ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), chunk);
            EXPECT_EQ(chunks.ChunkOrigin().z,
                      startZ + 30.0f * static_cast<float>(chunk + ++arenas));
            BeatBoss(chunks);
        }
    }
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 25);
    EXPECT_EQ(PlayerData::Instance().LifetimeChunk.Value(), 25);
    // Entering chunks 1 to 25 makes 25 moves and the five arenas make the other five. The second
    // press of StartAdventure added none.
    EXPECT_EQ(moves.size(), 30u);
    EXPECT_EQ(m_saves, (std::vector<std::string>{
                           "boss_killed_chunk_4_prestige_0", "boss_killed_chunk_9_prestige_0",
                           "boss_killed_chunk_14_prestige_0", "boss_killed_chunk_19_prestige_0",
                           "boss_killed_chunk_24_prestige_0"}));
}

TEST_F(ChunkRunnerTest, HealthFallsWithEveryHitAndNeverBelowZero) {
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    Settle();
    const BigDouble full = chunks.CurrentChunkHealth.Value();
    chunks.RemoveChunkHealth(BigDouble(1.0));
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), full - BigDouble(1.0));
    // Ten times the full health is far more than is left, so the result has to stop at zero
    // instead of going negative.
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
    // The reward for one gold block is the chunk's whole worth divided among its gold: 100 blocks
    // over 40 gold give 2.5 block rewards each, and 75 over 75 give exactly one.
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
    // The last case left the reward at one block reward, which is why a gold block adds just that
    // here. The stone after it must add nothing.
    chunks.PayBlockReward(BlockType::Gold, engine::Vector3());
    EXPECT_EQ(wallet.PendingCoins(), before + blockReward);
    chunks.PayBlockReward(BlockType::Stone, engine::Vector3());
    EXPECT_EQ(wallet.PendingCoins(), before + blockReward);
}

TEST_F(ChunkRunnerTest, AHandmadeChunkCountsTheGoldUnitsOfItsGoldBlocks) {
    // A large block counts itself and what it splits into: size 2 is 1 + 8 * 1 = 9, and size 4 is
    // 1 + 8 * 9 = 73. An edge of 3 is no block size and counts 0.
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
    // The two counts have different sources for a hand-made chunk: gold is summed over the blocks
    // of the layout, while BlocksInChunk comes from the table row's MaxBlocks. Since the gold
    // reward divides one by the other, the two must not be mixed up.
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
    // The clock counts ten million ticks a second, so 500,001 is one tick more than the 0.05 s
    // that must pass. The timers are advanced by hand, which keeps the limits exact and
    // independent of frames.
    chunks.AdvanceSoundTimers(500'001);
    chunks.TryToPlayDestroyAudioClipForBlock("Break");
    chunks.AdvanceSoundTimers(300'000);  // 0.03 s later
    chunks.TryToPlayDestroyAudioClipForBlock("Break");
    // The refused hit sound at the start did not restart its timer, which now stands at 800,001
    // ticks, while the break timer has only 300,000 since its sound. So the hit plays and the
    // second break does not.
    chunks.TryToPlayHitAudioClipForBlock("Hit");
    EXPECT_EQ(started("Break"), 1);
    EXPECT_EQ(started("Hit"), 1) << "a break sound never holds back a hit sound";
    chunks.AdvanceSoundTimers(500'001);
    chunks.TryToPlayDestroyAudioClipForBlock("Break");
    EXPECT_EQ(started("Break"), 2);
}

TEST_F(ChunkRunnerTest, ALayoutWithNoBlockIsClearedAtOnce) {
    // Registers a template that adds nothing under the path of chunk 1, in place of the shipped
    // one. Without a block there is no last hit to end the chunk, so the hub itself has to go on.
    m_engine.Resources().RegisterTemplate(ChunkRunner::GetChunkTemplatePath(1),
                                          [](engine::GameObject&) {});
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 2);
    // Two depths of 30 show that chunk 1 was really entered and then left, not jumped over.
    EXPECT_EQ(chunks.ChunkOrigin().z, 60.0f);
    EXPECT_FALSE(chunks.Blocks().empty());
}

TEST_F(ChunkRunnerTest, ASavedChunkIsLaidOutWhereThePlayfieldStandsWhenTheSceneStarts) {
    PlayerData::Instance().MainChunk.Value(23);
    ChunkRunner& chunks = Start();
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 23);
    EXPECT_FALSE(chunks.Blocks().empty());
    // Positions are relative to where the session begins, not to the chunk number: chunk 23 starts
    // at 0, not at 23 * 30.
    EXPECT_EQ(chunks.ChunkOrigin().z, 0.0f);
}

TEST_F(ChunkRunnerTest, TheChunksHealthIsReckonedOnceTheCameraHasStopped) {
    ChunkRunner& chunks = Start();
    chunks.StartAdventure();
    Settle();
    BigDouble total;
    // Sums AllBlocksHitPoints and not HitPoints, as the chunk's health includes the pieces that
    // large blocks still split into.
    for (const BlockController* block : chunks.Blocks()) total = total + block->AllBlocksHitPoints;
    EXPECT_EQ(chunks.ChunkMaxHealth.Value(), total);
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), total);

    // A clear moves the camera on; the bar stays empty while it travels.
    ASSERT_TRUE(ClearChunk(chunks, 1));
    ASSERT_EQ(PlayerData::Instance().MainChunk.Value(), 2);
    EXPECT_TRUE(CameraMoveRunner::Instance()->IsCameraMoving.Value());
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), BigDouble());
    // Thirty frames are well inside the camera's move, so the health must still read zero although
    // the blocks of chunk 2 already stand.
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
    // The strip list and its container have to be bound before Start. The check on Biomes() right
    // after it confirms that the hub has picked them up.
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
            // The queue holds the strip behind, the one here and the one ahead. Entering chunk 3
            // puts here at 90 and leaves 60, 90 and 120, so the strip at 30 has dropped out.
            EXPECT_EQ(queued(), (std::vector<std::int32_t>{here - 30, here, here + 30}));
        }
    }
    // The strips that left the queue go 3 s later.
    Settle();
    m_engine.StepFrames(120);
    EXPECT_EQ(container.childCount(), 3);
    chunks.ResetChunks();
    EXPECT_TRUE(chunks.Biomes()->Queue().empty());
    // The queue is empty as soon as the reset returns, while the objects are counted only after
    // one more frame.
    m_engine.Step();
    EXPECT_EQ(container.childCount(), 0);
}

// A custom level of `count` size-1 blocks of `type` in rows of ten over the floor.
io::Json CustomLevel(int count, const std::string& type) {
    std::vector<ARLevelBlock> blocks;
    for (int i = 0; i < count; ++i) {
        // Block 23, for example, gets x 0.1 * (3 - 5) = -0.2 and z 0.1 * 2 = 0.2, which become -2
        // and 2 cells on the playfield, so the blocks stand one cell apart. The y stays at 0.
        blocks.push_back({type, 1, 0.1f * static_cast<float>(i % 10 - 5), 0.0f,
                          0.1f * static_cast<float>(i / 10)});
    }
    return ARLevelFile::ToJson(count, blocks);
}

class CustomLevelChunkTest : public ChunkRunnerTest {
protected:
    // The base fixture's constructor has run by now, so the bindings and the player's data exist.
    // Both marker nodes start switched off, so a node found active was switched on by the hub.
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
    // The saved level file and the service's request outlive the fixture and would change the
    // chunks of the next test. This body runs before the base destructor releases the singletons.
    ~CustomLevelChunkTest() override {
        ARService::Instance().DebugDeleteARLevel();
        ARService::Instance().ShowCustomLevel.Value(false);
    }
    std::unique_ptr<testing::ScopedProduct> m_product;
    // Goes the same way as a player's level: written to the level file, then read back by the
    // service. Whether the level was accepted shows in ARLevelObject, which is null after a
    // refusal.
    static void SaveLevel(const io::Json& level) {
        ARLevelFile::Write(ARLevelFile::Path(), level);
        ARService::Instance().LoadARLevel(ARLevelFile::kFileName);
    }
    // Reads the chunk number only after the camera has come to rest, then clears that chunk, so
    // when it returns the next layout or a boss arena stands.
    void Next(ChunkRunner& chunks) {
        Settle();
        const int chunk = PlayerData::Instance().MainChunk.Value();
        ASSERT_TRUE(ClearChunk(chunks, chunk)) << "chunk " << chunk;
    }
};

TEST_F(CustomLevelChunkTest, ThePlayersLevelIsLaidOutAtItsChunksAndItsMarkersFollow) {
    // Thirty stones are the smallest level the main game shows, as the test below has 29 refused.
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
    EXPECT_FALSE(chunks.CustomLevel.Value()) << "the boss arena of chunk 24 is no custom level";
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
        // A good level goes in first, so the null after the bad one shows that the earlier level
        // is dropped and not just that nothing was ever loaded.
        SaveLevel(CustomLevel(30, "Stone"));
        ASSERT_NE(ARService::Instance().ARLevelObject(), nullptr);
        SaveLevel(c.level);
        EXPECT_EQ(ARService::Instance().ARLevelObject(), nullptr) << c.what;
    }
    // Chunk 22 would show a player's level if there were one, as the test above has it, so a
    // generated chunk here is the result of the refusals.
    PlayerData::Instance().MainChunk.Value(22);
    ChunkRunner& chunks = Start();
    EXPECT_FALSE(chunks.CustomLevel.Value());
    EXPECT_FALSE(chunks.Blocks().empty());
    EXPECT_NE(chunks.Blocks().size(), 30u) << "the generated chunk, not the level";
}

// A lost boss: 3 s later a retry layout of the same chunk, again after each clear, until the
// player asks for the boss; then the blocks left go and the arena comes back.
TEST_F(ChunkRunnerTest, ALostBossBringsRetryChunksUntilThePlayerAsksForItAgain) {
    PlayerData::Instance().MainChunk.Value(23);
    ChunkRunner& chunks = Start();
    ASSERT_TRUE(ClearChunk(chunks, 23));
    ASSERT_TRUE(ClearChunk(chunks, 24));
    ASSERT_NE(chunks.BossBlock.Value(), nullptr) << "chunk 24 ends in a boss arena";
    BossBattleRunner& fight = *BossBattleRunner::Instance();
    chunks.TryBossAgain();  // a boss stands: ignored
    while (!chunks.Blocks().empty()) {
        BlockController* block = chunks.Blocks().front();
        block->CauseDamage(block->AllBlocksHitPoints + BigDouble(1.0));
    }
    ASSERT_TRUE(fight.BossBattleActive.Value());
    fight.LoseBossBattle();
    const float arenaZ = chunks.ChunkOrigin().z;
    // 170 frames at 60 a second are about 2.83 s, just short of the 3 s wait, and the 20 after
    // them bring it to about 3.17 s.
    m_engine.StepFrames(170, 1.0 / 60.0);
    EXPECT_EQ(chunks.ChunkOrigin().z, arenaZ) << "the retry waits 3 s";
    m_engine.StepFrames(20, 1.0 / 60.0);
    EXPECT_EQ(chunks.BossBlock.Value(), nullptr);
    // The retry chunk is laid out one depth beyond the arena, yet the chunk number stays at 24;
    // only RetryLevelNumber tells the layouts apart.
    EXPECT_EQ(chunks.ChunkOrigin().z, arenaZ + 30.0f);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 24);
    EXPECT_EQ(PlayerData::Instance().RetryLevelNumber.Value(), 1);
    EXPECT_TRUE(fight.TryBossAvailable.Value());

    // Ends when the retry number moves on from 1. Reading the front block is fine each round,
    // because clearing a retry chunk brings the next one within the same hit and the list is not
    // left empty.
    for (int round = 0; round < 1000 && PlayerData::Instance().RetryLevelNumber.Value() == 1;
         ++round) {
        BlockController* block = chunks.Blocks().front();
        block->CauseDamage(block->AllBlocksHitPoints + BigDouble(1.0));
    }
    EXPECT_EQ(chunks.BossBlock.Value(), nullptr) << "a cleared retry chunk brings another";
    EXPECT_EQ(PlayerData::Instance().RetryLevelNumber.Value(), 2);
    EXPECT_FALSE(chunks.Blocks().empty());

    m_engine.StepFrames(100, 1.0 / 60.0);  // the camera has stopped
    chunks.TryBossAgain();
    EXPECT_NE(chunks.BossBlock.Value(), nullptr) << "the boss again, at the same chunk";
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 24);
    // AllBlockAmount includes the boss, which is not in the list of blocks, hence the 1.
    EXPECT_EQ(chunks.AllBlockAmount.Value(), static_cast<int>(chunks.Blocks().size()) + 1);
    BeatBoss(chunks);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 25);
    // Beating the boss clears both traces of the lost fight, the retry number and the failed mark,
    // so chunk 25 starts like one reached without a loss.
    EXPECT_EQ(PlayerData::Instance().RetryLevelNumber.Value(), 0);
    EXPECT_FALSE(PlayerData::Instance().BossFailedLastTime.Value());
    EXPECT_EQ(m_saves, std::vector<std::string>{"boss_killed_chunk_24_prestige_0"});
}

TEST_F(ChunkRunnerTest, TheRewardIsGrantedOnceAndTheNextChunkFollowsTheClose) {
    FundRunner& wallet = FundRunner::Construct();
    PlayerData::Instance().MainChunk.Value(14);
    ChunkRunner& chunks = Start();
    ASSERT_TRUE(ClearChunk(chunks, 14));
    while (!chunks.Blocks().empty()) {
        BlockController* block = chunks.Blocks().front();
        block->CauseDamage(block->AllBlocksHitPoints + BigDouble(1.0));
    }
    // Moves the coins still pending from the broken blocks into the player's total, so the later
    // difference is the boss reward alone.
    wallet.Flush();
    const BigDouble coins = PlayerData::Instance().Coins.Value();
    BossBattleRunner& fight = *BossBattleRunner::Instance();
    EXPECT_EQ(chunks.ChunkMaxHealth.Value(), fight.BossFullHP.Value()) << "the bar shows the boss";
    chunks.BossBlock.Value()->CauseDamage(fight.BossFullHP.Value());
    EXPECT_EQ(chunks.CurrentChunkHealth.Value(), BigDouble());
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 14) << "the panel is still open";
    BossSuccessRunner& success = *BossSuccessRunner::Instance();
    const BigDouble reward = success.CoinReward();
    EXPECT_GT(reward, BigDouble());
    success.Collect();
    // Neither the second collect nor the extra close may do anything: the coins rise by one reward
    // and the chunk number by one.
    success.Collect();
    success.CloseSequence();
    wallet.Flush();
    EXPECT_EQ(PlayerData::Instance().Coins.Value(), coins + reward);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 15) << "one close moves on once";
    EXPECT_FALSE(chunks.Blocks().empty());
}

// ---- Damage routing: blocks placed by hand on an empty playfield ----

// The boss as the chunk hub sees it: a collider on the block layer that records its damage.
class FakeBoss : public engine::Behaviour, public IBlock {
public:
    void CauseDamage(const BigDouble& damage) override { damages.push_back(damage); }
    [[nodiscard]] engine::Vector3 Position() const override { return transform().position(); }
    [[nodiscard]] bool IsActive() const override { return gameObject().activeSelf(); }
    [[nodiscard]] std::int32_t ApproximateSize() const override { return 4; }
    [[nodiscard]] float TimeSinceLastSwipe() const override { return 100.0f; }
    std::vector<BigDouble> damages;
};

class ChunkDamageTest : public ChunkRunnerTest {
protected:
    // Only constructs the hub and never completes it with PostInit, so no chunk is laid out and
    // the blocks a test places are the only ones. The base constructor has already prepared the
    // tables and pools that the hub and the blocks use.
    ChunkDamageTest() : chunks(ChunkRunner::Construct()) {}

    BlockController& Place(const engine::Vector3& at, const char* path = "Blocks/DirtCube_1x1") {
        engine::GameObject* object =
            m_engine.Resources().Instantiate(path, at, engine::Quaternion::identity());
        EXPECT_NE(object, nullptr) << path;
        auto* block = object->GetComponent<BlockController>();
        // Init sets the hit points for dirt at the current chunk. Blocks placed at the same chunk
        // therefore start out equal, and tests take one block's value as the measure for the
        // others.
        block->Init(BlockType::Dirt);
        return *block;
    }

    // The collider is on the block layer, so sphere searches find the boss like a block, and the
    // hub has to leave it out by itself. The caller unregisters it, and also deactivates it when
    // more searches follow, since unregistering leaves the collider in place.
    FakeBoss& Boss(const engine::Vector3& at) {
        engine::GameObject& o = engine::GameObject::Create("boss");
        o.SetLayer(WorldLayers::kBlocks);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(engine::Vector3(4, 4, 4));
        FakeBoss& boss = o.AddComponent<FakeBoss>();
        chunks.RegisterBossBlock(boss);
        return boss;
    }

    // How many times each block's hit points went down.
    std::vector<int> Hits(const std::vector<BlockController*>& blocks) {
        std::vector<int> hits(blocks.size(), 0);
        for (std::size_t i = 0; i < blocks.size(); ++i)
            watches.Add(blocks[i]->HitPoints.Skip(1).Subscribe(
                [&hits, i](const BigDouble&) { ++hits[i]; }));
        return hits;
    }

    ChunkRunner& chunks;
    rx::CompositeDisposable watches;
};

TEST_F(ChunkDamageTest, AnAreaHitDamagesOneBlockPerFrameWithTheFullDamageAndSkipsBrokenOnes) {
    BlockController& a = Place({0, 0.5f, 0});
    BlockController& b = Place({0.5f, 0.5f, 0.5f});
    BlockController& c = Place({-0.5f, 0.5f, 0.5f});
    Place({5, 0.5f, 5});  // outside the sphere
    const BigDouble full = a.HitPoints.Value();
    // A quarter of the hit points leaves each block standing after one hit, and a second hit by
    // mistake would show as half.
    const BigDouble hit = full / BigDouble(4.0);

    chunks.CauseAoeDamage(hit, {0, 0.5f, 0}, 1.0f);
    EXPECT_EQ(a.HitPoints.Value(), full - hit) << "the first block at once";
    EXPECT_EQ(b.HitPoints.Value(), full);
    // The third block is already waiting for its hit when it breaks. Its turn must pass without
    // harm, and the two others must not be hit in its place.
    c.CauseDamage(full);  // broken before its turn
    m_engine.Step();
    EXPECT_EQ(b.HitPoints.Value(), full - hit) << "the full damage, not a share";
    m_engine.Step();
    m_engine.StepFrames(3);
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(a.HitPoints.Value(), full - hit) << "each block once";
    EXPECT_EQ(b.HitPoints.Value(), full - hit);
}

// BlocksAmount follows AllBlockAmount, one fewer only for the changes made while a boss is
// registered: the boss's own registration raises the count before the boss is set, and its
// unregistration lowers it before the boss is cleared.
TEST_F(ChunkDamageTest, TheBlocksAmountLeavesOutTheBossOnlyWhileItIsRegistered) {
    std::vector<int> seen;
    watches.Add(chunks.BlocksAmount.Subscribe([&seen](int n) { seen.push_back(n); }));
    BlockController& a = Place({0, 0.5f, 0});
    Place({2, 0.5f, 0});
    FakeBoss& boss = Boss({0, 2, 10});
    Place({-2, 0.5f, 0});
    a.CauseDamage(a.HitPoints.Value());
    // The steps in numbers: with the boss registered, the third block raises the full count to 4
    // and the published one stays at 3. Breaking a block gives 3 and 2. Unregistering lowers the
    // full count to 2 while the boss is still set, so 1 is published last.
    chunks.UnregisterBossBlock(boss);
    EXPECT_EQ(chunks.AllBlockAmount.Value(), 2);
    // The boss comes in as 3, the block after it leaves 3 (not published again).
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(chunks.BlocksAmount.Value(), 1) << "read before the boss is cleared";
}

TEST_F(ChunkDamageTest, WithOnlyTheBossLeftEachRoadGivesItItsShare) {
    FakeBoss& boss = Boss({0, 2, 10});
    // The sphere of radius 1 is 30 away from the boss, and the damage still arrives in full,
    // because with no blocks left the distance does not count.
    chunks.CauseAoeDamage(BigDouble(60.0), {0, 0, -20}, 1.0f);
    chunks.CauseDamageToClosestBlockOrBoss(BigDouble(60.0), {0, 0, 0});
    chunks.CauseDamageToRandomBlocks(BigDouble(60.0), 128);
    // Of 60 the area hit gives all, the closest hit half, and the random hits a single 2, not one
    // hit for each of the 128 asked for.
    EXPECT_EQ(boss.damages,
              (std::vector<BigDouble>{BigDouble(60.0), BigDouble(30.0), BigDouble(2.0)}));
    EXPECT_EQ(chunks.AllBlockAmount.Value(), 1);
    chunks.UnregisterBossBlock(boss);
    EXPECT_EQ(chunks.BossBlock.Value(), nullptr);
    EXPECT_EQ(chunks.AllBlockAmount.Value(), 0);
}

TEST_F(ChunkDamageTest, TheClosestBlockSearchLeavesTheBossOutAndKeepsTheFirstOfATie) {
    // The boss stands nearest to the first point, so it would win the search if it were not left
    // out.
    Boss({0, 0, 0});
    BlockController& left = Place({-1, 0.5f, 0});
    Place({1, 0.5f, 0});
    BlockController& far = Place({8, 0.5f, 0});
    EXPECT_EQ(chunks.GetClosestBlock({0, 0.5f, 0}, 0), &left) << "a tie goes to the first";
    EXPECT_EQ(chunks.GetClosestBlock({7, 0.5f, 0}, 0), &far);
}

TEST_F(ChunkDamageTest, TheSearchAlwaysEnds) {
    EXPECT_EQ(chunks.GetClosestBlock({0, 0, 0}, 0), nullptr) << "no block at all";
    // With one block in the chunk the search returns it without regard to reach, both unbounded (0
    // steps) and bounded (2 steps). From two blocks on the two kinds differ: the unbounded search
    // compares distances, the bounded one gives up.
    BlockController& only = Place({0, 0.5f, 200});
    EXPECT_EQ(chunks.GetClosestBlock({0, 0, 0}, 0), &only) << "a single block, however far";
    EXPECT_EQ(chunks.GetClosestBlock({0, 0, 0}, 2), &only);
    BlockController& nearer = Place({0, 0.5f, 150});
    // Two blocks, both beyond the playfield's reach: the nearer by distance.
    EXPECT_EQ(chunks.GetClosestBlock({0, 0, 0}, 0), &nearer);
    EXPECT_EQ(chunks.GetClosestBlock({0, 0, 0}, 2), nullptr) << "the overflow's short reach";
}

// The closest-block search as one sphere query per radius: 1, 2, 3 ... while too few blocks are
// inside (one for a bounded search, two for the unbounded one, which stops at 32), then the
// nearest non-boss hit among the first eight, else a lone block or, unbounded, the nearest block.
BlockController* RadiusByRadiusClosest(const ChunkRunner& chunks, const engine::Vector3& pos,
                                       int steps) {
    // Holds eight colliders. A query that finds more reports only those, so a nearer block may be
    // left out when many crowd around the point; the search under test has to give the same answer
    // in that case.
    std::array<engine::Collider*, 8> buffer{};
    const auto hitsAround = [&](float radius) {
        return engine::Physics::OverlapSphere(
            pos, radius, buffer, engine::LayerMask::GetMask({WorldLayers::kBlocksName}),
            engine::TriggerQuery::Collide);
    };
    const std::vector<BlockController*>& blocks = chunks.Blocks();
    float radius = 1.0f;
    int hits = hitsAround(radius);
    // A lone block is the answer unless a radius of 1 already finds something, so neither of the
    // loops below runs for it.
    BlockController* fallback = blocks.size() == 1 ? blocks.front() : nullptr;
    // The number of steps picks the mode: above zero allows that many larger radii, so 2 steps
    // reach 3; zero grows until two hits or a radius of 32; below zero leaves it at radius 1.
    if (fallback == nullptr && steps > 0) {
        for (int i = 0; i < steps && !(hits > 0 && !blocks.empty()); ++i)
            hits = hitsAround(++radius);
    } else if (fallback == nullptr && steps == 0) {
        while (hits <= 1 && !blocks.empty() && radius < 32.0f) hits = hitsAround(++radius);
        // Compares all blocks by distance only when nothing at all was inside a radius of 32. A
        // single hit, even the boss, keeps this from running, and the result may then be null.
        if (hits == 0) {
            for (BlockController* block : blocks) {
                if (fallback == nullptr || (block->Position() - pos).sqrMagnitude() <
                                               (fallback->Position() - pos).sqrMagnitude())
                    fallback = block;
            }
        }
    }
    const auto* boss = dynamic_cast<const engine::Component*>(chunks.BossBlock.Value());
    const engine::Collider* chosen = nullptr;
    for (int i = 0; i < hits; ++i) {
        const engine::Collider* c = buffer[static_cast<std::size_t>(i)];
        if (boss != nullptr && &boss->gameObject() == &c->gameObject()) continue;
        if (chosen == nullptr || (c->transform().position() - pos).sqrMagnitude() <
                                     (chosen->transform().position() - pos).sqrMagnitude())
            chosen = c;
    }
    // The chosen collider need not be a block. Without a BlockController on it the answer is null,
    // and the fallback is not used.
    return chosen != nullptr ? chosen->GetComponent<BlockController>() : fallback;
}

TEST_F(ChunkDamageTest, TheClosestBlockSearchFindsWhatARadiusByRadiusSearchFinds) {
    struct Layout {
        const char* name;
        std::vector<engine::Vector3> blocks;
        bool boss;
    };
    // Eleven blocks are more than the eight hits a query returns, and the nearest is placed last,
    // so this layout tells a search limited to eight hits from one that looks at each block.
    std::vector<engine::Vector3> crowd;  // eleven blocks around the origin, the nearest last
    for (int i = 0; i < 10; ++i)
        crowd.push_back({-2.5f + 0.5f * static_cast<float>(i), 0.5f, 1.2f});
    crowd.push_back({0.0f, 0.5f, 0.0f});
    const Layout layouts[] = {
        {"a crowd: only the first eight hits count", crowd, false},
        {"blocks at whole distances", {{3.5f, 0.5f, 0}, {0, 0.5f, 5.5f}, {-7.5f, 0.5f, 0}}, false},
        {"blocks between whole distances", {{2.7f, 0.5f, 0}, {0, 0.5f, 6.2f}}, false},
        {"one block beside the boss", {{3.0f, 0.5f, 0}}, true},
        {"the boss and blocks out of the short reach", {{0, 0.5f, 12}, {0, 0.5f, 20}}, true},
        {"far blocks", {{0, 0.5f, 40}, {0, 0.5f, 45}, {30, 0.5f, 0}}, false},
        {"no block, the boss", {}, true},
    };
    const engine::Vector3 probes[] = {{0, 0.5f, 0}, {1.2f, 0, -0.7f}, {4, 0.5f, 4}, {-9, 2, 1}};
    for (const Layout& layout : layouts) {
        std::vector<BlockController*> placed;
        for (const engine::Vector3& at : layout.blocks) placed.push_back(&Place(at));
        FakeBoss* boss = layout.boss ? &Boss({0, 2, 0}) : nullptr;
        for (const engine::Vector3& probe : probes) {
            // Covers each mode: -1 never grows the radius, 0 is unbounded, and the others allow
            // that many steps.
            for (int steps : {-1, 0, 1, 2, 3, 6}) {
                EXPECT_EQ(chunks.GetClosestBlock(probe, steps),
                          RadiusByRadiusClosest(chunks, probe, steps))
                    << layout.name << ", from " << probe.x << " " << probe.y << " " << probe.z
                    << ", steps " << steps;
            }
        }
        // The same hub serves each layout, so everything placed has to go before the next one. The
        // boss is switched off as well, or its collider would still be hit.
        for (BlockController* block : placed) block->DisolveBlock();
        if (boss != nullptr) {
            chunks.UnregisterBossBlock(*boss);
            boss->gameObject().SetActive(false);
        }
    }
}

TEST_F(ChunkDamageTest, ASearchOfManyPointsFindsWhatOneSearchPerPointFinds) {
    struct Layout {
        const char* name;
        std::vector<engine::Vector3> blocks;
        bool boss;
        // Odd shapes matter because a hit depends on the collider's true surface and not on the
        // distance to its centre: turning, scaling or a round shape each change when the growing
        // radius touches it.
        bool extras;  // a turned block, a scaled one and a ball on the block layer
    };
    std::vector<engine::Vector3> wall;  // a chunk's front: four rows of ten
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 10; ++col)
            wall.push_back({-4.5f + static_cast<float>(col), 0.5f + static_cast<float>(row),
                            2.0f + 0.5f * static_cast<float>(row % 2)});
    const Layout layouts[] = {
        {"a wall of blocks", wall, false, false},
        {"a wall, the boss and odd shapes", wall, true, true},
        {"two blocks at the line's ends", {{-6, 0.5f, 1}, {6, 0.5f, 1}}, false, false},
        {"a block level with a point", {{0.5f, 0, -1}, {3, 0.5f, 4}}, false, true},
        {"far blocks: beyond the reach of some points",
         {{-30, 0.5f, 0}, {30, 0.5f, 0}},
         false,
         false},
        {"one block", {{2, 0.5f, 3}}, false, false},
        {"no block", {}, true, true},
    };
    // Twelve points along a line eleven long, started in its middle, as a companion probes.
    std::vector<engine::Vector3> line;
    // The points start at x -0.5, go up to 5.5, then jump to -5.5 and end at -1.5. The first point
    // is thus near the middle, and the later ones lie on both sides of it.
    for (int k = 0; k < 12; ++k)
        line.push_back({static_cast<float>((k + 5) % 12) - 5.5f, 0.0f, -6.0f});
    for (const Layout& layout : layouts) {
        std::vector<BlockController*> placed;
        for (const engine::Vector3& at : layout.blocks) placed.push_back(&Place(at));
        std::vector<engine::GameObject*> others;
        if (layout.extras) {
            BlockController& turned = Place({1.5f, 0.5f, 0.5f});
            turned.transform().SetRotation(engine::Quaternion::Euler(0, 35, 10));
            BlockController& scaled = Place({-2.5f, 0.5f, 0.5f});
            scaled.transform().SetLocalScale({2.5f, 1, 0.5f});
            placed.push_back(&turned);
            placed.push_back(&scaled);
            engine::GameObject& ball = engine::GameObject::Create("ball");
            ball.SetLayer(WorldLayers::kBlocks);
            ball.transform().SetPosition({-0.5f, 0.5f, -2});
            ball.AddComponent<engine::SphereCollider>(0.75f);
            others.push_back(&ball);
        }
        FakeBoss* boss = layout.boss ? &Boss({0, 2, 0}) : nullptr;
        // The second argument is how far apart the points may lie, here the 11 from x -5.5 to 5.5.
        // One search object serves all points of the line, so what it gathered at the first has to
        // hold for the others.
        ChunkRunner::NearbySearch search(chunks, 11.0f);
        for (const engine::Vector3& point : line) {
            EXPECT_EQ(search.Closest(point), chunks.GetClosestBlock(point, 0))
                << layout.name << ", from " << point.x;
        }
        // More than 20 away from the first point, and so outside the spread of 11 that was
        // announced. The answer must still match a search made for this point alone.
        const engine::Vector3 beyond{20, 0, -6};
        EXPECT_EQ(search.Closest(beyond), chunks.GetClosestBlock(beyond, 0))
            << layout.name << ", a point beyond the spread";
        for (BlockController* block : placed) block->DisolveBlock();
        for (engine::GameObject* other : others) other->SetActive(false);
        if (boss != nullptr) {
            chunks.UnregisterBossBlock(*boss);
            boss->gameObject().SetActive(false);
        }
    }
}

TEST_F(ChunkDamageTest, ASearchOfManyPointsMeasuresWhatItsLaterPointsReach) {
    // A collider on the block layer that is no block: the answer when it is the nearest hit.
    const auto ball = [](const engine::Vector3& at) {
        engine::GameObject& o = engine::GameObject::Create("ball");
        o.SetLayer(WorldLayers::kBlocks);
        o.transform().SetPosition(at);
        o.AddComponent<engine::SphereCollider>(0.5f);
        return &o;
    };
    {
        // Beyond the first point's reach, within that of a point eleven further on.
        BlockController& block = Place({-60, 0.5f, -6});
        // A second block keeps the lone-block rule out of play. With only one block, that block
        // would be the answer from each point, and the ball could not turn the result into null.
        BlockController& farther = Place({-70, 0.5f, -6});
        engine::GameObject* far = ball({35, 0.5f, -6});
        ChunkRunner::NearbySearch search(chunks, 11.0f);
        EXPECT_EQ(search.Closest({-0.5f, 0.5f, -6}), &block);
        // From here the ball's surface is 29 away, inside the reach of 32, while from the first
        // point it was 35 away and out of reach. Only this later point meets it, so what was
        // measured at the first point is not enough.
        EXPECT_EQ(search.Closest({5.5f, 0.5f, -6}), nullptr) << "the ball is the only hit";
        EXPECT_EQ(chunks.GetClosestBlock({5.5f, 0.5f, -6}, 0), nullptr);
        block.DisolveBlock();
        farther.DisolveBlock();
        far->SetActive(false);
    }
    {
        // A block turned by 45 degrees reaches within 1 of the point with its edge, which makes
        // it the second nearest and keeps the radius at 1; measured as if unturned, the radius
        // would grow to 2 and take in a block whose centre is nearer.
        BlockController& turned = Place({0, 0.5f, 1.6f});
        // The edge of the turned block reaches 0.5 * sqrt(2), about 0.71, towards the point, which
        // puts it at 0.89; unturned, its face would be at 1.1.
        turned.transform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
        BlockController& side = Place({1.55f, 0.5f, 0});
        // Stretched to a length of 4, its near face is only 0.5 away although its centre is at
        // 2.5. It is the first hit at radius 1, the turned block is the second, and two hits end
        // the growth.
        BlockController& longer = Place({0, 0.5f, -2.5f});
        longer.transform().SetLocalScale({1, 1, 4});
        ChunkRunner::NearbySearch search(chunks, 11.0f);
        // Another point is asked first, so the one that matters is answered from what the search
        // already holds and not from a fresh start.
        EXPECT_EQ(search.Closest({3, 0.5f, 0}), chunks.GetClosestBlock({3, 0.5f, 0}, 0));
        EXPECT_EQ(search.Closest({0, 0.5f, 0}), &turned);
        EXPECT_EQ(chunks.GetClosestBlock({0, 0.5f, 0}, 0), &turned);
        for (BlockController* b : {&turned, &side, &longer}) b->DisolveBlock();
    }
}

TEST_F(ChunkDamageTest, ASearchOfManyPointsSeesBlocksThatCameOrWentSinceItsFirstPoint) {
    Place({-4, 0.5f, 2});
    BlockController& right = Place({4, 0.5f, 2});
    const engine::Vector3 first{-4, 0, -2};
    const engine::Vector3 second{4, 0, -2};
    const engine::Vector3 third{0, 0, -2};
    {
        ChunkRunner::NearbySearch search(chunks, 11.0f);
        EXPECT_NE(search.Closest(first), &right);
        // Placed between the two blocks after the search has begun, so an answer from the first
        // point's blocks alone would miss it.
        BlockController& added = Place({0, 0.5f, -1});  // nearer to the later points
        EXPECT_EQ(search.Closest(third), &added) << "a block placed after the first point";
        EXPECT_EQ(search.Closest(second), chunks.GetClosestBlock(second, 0));
    }
    {
        ChunkRunner::NearbySearch search(chunks, 11.0f);
        EXPECT_EQ(search.Closest(second), &right);
        // The block is only switched off and not broken, which the search has to notice as well.
        // The same point is asked again, so a remembered answer would return the hidden block.
        right.gameObject().SetActive(false);
        EXPECT_EQ(search.Closest(second), chunks.GetClosestBlock(second, 0));
        EXPECT_NE(search.Closest(second), &right) << "a block put away after the first point";
    }
}

TEST_F(ChunkDamageTest, NewBlocksTakeTheHitPointsOfTheCurrentChunksBiomeRow) {
    // Works out the value anew from the multiplier for dirt and the row of the chunk, so the test
    // does not depend on the numbers in the shipped table.
    const auto expected = [](int chunk) {
        return BigDouble(static_cast<double>(BlockHelper::GetBlockHpMultiplier(BlockType::Dirt))) *
               EconomyHelpers::Instance()->GetBiomeConfig(chunk).BlockHP;
    };
    BlockController& block = Place({0, 0.5f, 0});
    const std::string header =
        "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\tBossReward\n";
    struct Step {
        const char* what;
        int chunk;
        const char* biomes;  // a table to load first, or nullptr
    };
    // Goes from one row to another and back, then changes the table under the same chunk number.
    // The replacement rows begin at chunks 0 and 30, so chunk 1 takes 7 and chunk 40 takes 11,
    // then 13 once that row alone is changed.
    const Step steps[] = {
        {"the first chunk", 1, nullptr},
        {"a later chunk of another row", 40, nullptr},
        {"the first chunk again", 1, nullptr},
        {"a reloaded table", 1, "0\t0\t7\t1\t1\t1\t1\t1\n1\t30\t11\t1\t1\t1\t1\t1\n"},
        {"the reloaded table's other row", 40, nullptr},
        {"a table reloaded with one row changed", 40,
         "0\t0\t7\t1\t1\t1\t1\t1\n1\t30\t13\t1\t1\t1\t1\t1\n"},
    };
    BigDouble previous;
    for (const Step& step : steps) {
        if (step.biomes != nullptr) Economies::Instance().LoadTable("biomes", header + step.biomes);
        PlayerData::Instance().MainChunk.Value(step.chunk);
        block.Init(BlockType::Dirt);
        EXPECT_EQ(block.HitPoints.Value(), expected(step.chunk)) << step.what;
        // Each step has to give a value other than the one before, or a block that kept its old
        // hit points could pass unnoticed.
        EXPECT_NE(block.HitPoints.Value(), previous) << step.what << ": the rows differ";
        previous = block.HitPoints.Value();
    }
}

TEST_F(ChunkDamageTest, AReleasedHubDropsTheHitsStillWaitingForTheirFrame) {
    BlockController& first = Place({0, 0.5f, 0});
    BlockController& second = Place({1.5f, 0.5f, 0});
    BlockController& third = Place({3.0f, 0.5f, 0});
    // The three blocks all lie within 2 of the middle one, and a damage of 0.001 breaks none. One
    // block is hit now, and the other two hits wait for the next frames.
    chunks.CauseAoeDamage(BigDouble(0.001), {1.5f, 0.5f, 0}, 2.0f);
    // Ten times its hit points break the first block and leave an overflow for its neighbours, so
    // two kinds of delayed damage are waiting when the hub is released.
    chunks.CauseDamageToClosestBlockOrBoss(first.HitPoints.Value() * BigDouble(10.0), {0, 0.5f, 0});
    ASSERT_FALSE(first.IsActive());
    // Read after the immediate hits, so only damage from later frames could change these values.
    const BigDouble secondLeft = second.HitPoints.Value();
    const BigDouble thirdLeft = third.HitPoints.Value();
    chunks.Release();
    m_engine.StepFrames(3);
    EXPECT_EQ(second.HitPoints.Value(), secondLeft) << "neither the overflow nor the area hit";
    EXPECT_EQ(third.HitPoints.Value(), thirdLeft);
}

TEST_F(ChunkDamageTest, OverflowPassesOnOneFramePerBlockAndAtMostTheSettingsNumberOfBlocks) {
    std::vector<BlockController*> line;
    for (int i = 0; i < 9; ++i) line.push_back(&Place({static_cast<float>(i) * 1.5f, 0.5f, 0}));
    const int ticks = GameSettings::Instance().OverflowDamageTickAmount;
    // The line must hold more blocks than can break, one directly and one per tick, or the search
    // would run out of blocks and the limit would go untested.
    ASSERT_LT(ticks + 1, 9);
    // A hundred times one block's hit points are more than all nine need, so it is the number of
    // ticks that ends the overflow and not a lack of damage.
    const BigDouble huge = line[0]->HitPoints.Value() * BigDouble(100.0);

    chunks.CauseDamageToClosestBlockOrBoss(huge, {-0.5f, 0.5f, 0});
    const auto broken = [&line] {
        return static_cast<int>(std::count_if(
            line.begin(), line.end(), [](const BlockController* b) { return !b->IsActive(); }));
    };
    EXPECT_EQ(broken(), 1);
    for (int frame = 1; frame <= ticks; ++frame) {
        m_engine.Step();
        EXPECT_EQ(broken(), 1 + frame) << "frame " << frame;
    }
    m_engine.StepFrames(5);
    EXPECT_EQ(broken(), 1 + ticks);
}

TEST_F(ChunkDamageTest, OverflowStopsWhenTheChunkIsCleared) {
    BlockController& first = Place({0, 0.5f, 0});
    BlockController& second = Place({1.5f, 0.5f, 0});
    chunks.CauseDamageToClosestBlockOrBoss(first.HitPoints.Value() * BigDouble(10.0), {0, 0.5f, 0});
    EXPECT_FALSE(first.IsActive());
    // This happens while the overflow from the first block still waits for its frame. The block
    // placed next stands close by and belongs to a new chunk, so the waiting damage must lapse
    // instead of moving on to it.
    second.CauseDamage(second.HitPoints.Value());       // the last block goes: the chunk is clear
    BlockController& next = Place({1.5f, 0.5f, 0.5f});  // the next chunk's block
    const BigDouble full = next.HitPoints.Value();
    m_engine.StepFrames(2);
    EXPECT_EQ(next.HitPoints.Value(), full);
}

TEST_F(ChunkDamageTest, TheTntSkillSplitsItsDamageInto128RandomHitsAndShakesHard) {
    std::vector<BlockController*> blocks;
    for (int i = 0; i < 4; ++i) {
        blocks.push_back(&Place({static_cast<float>(i) * 2.0f, 0.5f, 0}));
        // A million each makes 4e6 in all, against which the 256 lost can be read off exactly. A
        // broken block would drop out of the sum and spoil it.
        blocks.back()->HitPoints.Value(BigDouble(1e6));  // none breaks
    }
    std::vector<BlastWave> waves;
    watches.Add(
        chunks.BlastWaveTriggered.Subscribe([&waves](const BlastWave& w) { waves.push_back(w); }));
    const std::vector<int> hits = Hits(blocks);
    chunks.CauseTntDamage(BigDouble(256.0));
    int total = 0;
    BigDouble left;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        total += hits[i];
        left = left + blocks[i]->HitPoints.Value();
    }
    EXPECT_EQ(total, 128);
    // 256 shared among 128 hits is 2 a hit, and whichever blocks the hits fall on, the blocks
    // together lose the full 256.
    EXPECT_NEAR((BigDouble(4e6) - left).ToDouble(), 256.0, 1e-6) << "2 a hit";
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0].Weight, 10.0f);
    EXPECT_EQ(waves[0].Pos.y, 0.0f);
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

constexpr std::int64_t kSecondTicks = TickerService::kTicksPerSecond;

// The chunk's health as the screens show it: its short number form, and its share.
TEST_F(ChunkRunnerTest, TheHealthTextAndShareFollowTheChunksHealth) {
    ChunkRunner& chunks = Start();
    struct Case {
        double current, max;
        const char* text;
        float share;
    };
    // Numbers below a thousand stay whole; from there on they get two rounded decimals and a
    // letter, so 5678 becomes 5.68K and 2.5e9 becomes 2.50B. The share comes from the real values
    // and not from the rounded text.
    const Case cases[] = {
        {87.0, 87.0, "87 / 87", 1.0f},
        {1234.0, 5678.0, "1.23K / 5.68K", 1234.0f / 5678.0f},
        {0.0, 2.5e9, "0 / 2.50B", 0.0f},
        {999.0, 1000.0, "999 / 1.00K", 0.999f},
    };
    for (const Case& c : cases) {
        chunks.ChunkMaxHealth.Value(BigDouble(c.max));
        chunks.CurrentChunkHealth.Value(BigDouble(c.current));
        EXPECT_EQ(chunks.ChunkHealthText.Value(), c.text) << c.current << "/" << c.max;
        EXPECT_FLOAT_EQ(chunks.ChunkProgress.Value(), c.share) << c.current << "/" << c.max;
    }
}

TEST_F(ChunkRunnerTest, TheNotificationIsOffUntilTheFirstClearAndRepeatsAtEveryClear) {
    ChunkRunner& chunks = Start();
    int published = 0;
    const auto watch = chunks.ShowNotification.Subscribe([&published](bool) { ++published; });
    EXPECT_FALSE(chunks.ShowNotification.Value());
    chunks.StartAdventure();
    ASSERT_TRUE(ClearChunk(chunks, 1));
    EXPECT_TRUE(chunks.ShowNotification.Value());
    ASSERT_TRUE(ClearChunk(chunks, 2));
    // The second clear publishes true again although the value was true already. A property that
    // keeps quiet about equal values would give only 2.
    EXPECT_EQ(published, 3) << "the start value and both clears";
}

// "Main" with the skills of the main hero (at level 1) and the TNT block's templates in the
// registry.
class ChunkSkillTest : public ChunkRunnerTest {
protected:
    ChunkSkillTest() {
        scenes::RegisterTntTemplates(m_engine.Resources());
        BindingManager& r = *BindingManager::Instance();
        // The runners take the three templates from the bindings, so the templates are registered
        // first and bound here, before a test builds any runner.
        r.TntBlockTemplate = m_engine.Resources().GetTemplate(scenes::kTntBlockPath);
        r.TntExplosionTemplate = m_engine.Resources().GetTemplate(scenes::kTntExplosionPath);
        r.TntCubeBlockTemplate = m_engine.Resources().GetTemplate(scenes::kTntCubePath);
        r.BiomeContainer = engine::GameObject::Create("strips");
    }

    // The hub at chunk 1 and the runners of the skills' effects, made after it as "Main" does.
    ChunkRunner& StartWithSkills() {
        return Start([this] {
            wallet = &FundRunner::Construct();
            HeroTeamRunner::Construct().GetOrCreateHeroRunner(0)->Level.Value(1);
            skills = &SkillCollectionRunner::Construct();
            TapBoostRunner::Construct();
            fingers = &GoldFingerRunner::Construct();
            tnt = &TntRunner::Construct();
        });
    }
    SkillRunner& Skill(SkillsEnum skill) { return skills->GetOrCreateSkillRunner(skill); }
    // Game time on the clock that times the skills.
    static void SkillSeconds(int seconds) {
        // Sends ten steps of a tenth of a second for each second straight to the ticker. The
        // engine does not advance, so skills run down while the camera, fuses and frame-based work
        // stand still.
        for (int i = 0; i < seconds * 10; ++i) TickerService::MasterTicks().OnNext(kSecondTicks / 10);
    }

    FundRunner* wallet = nullptr;
    SkillCollectionRunner* skills = nullptr;
    GoldFingerRunner* fingers = nullptr;
    TntRunner* tnt = nullptr;
};

TEST_F(ChunkSkillTest, TheTntSkillDropsOneBlockWhoseExplosionHurtsTheChunkThroughTheRouting) {
    // A blast far weaker than the blocks, so that no block breaks and the health shows it all.
    GameSettings& settings = GameSettings::Instance();
    // GameSettings is shared by the process, so the factor is kept here and written back at the
    // end.
    const float factor = settings.TntDamageMultiplier;
    settings.TntDamageMultiplier = 0.5f;
    ChunkRunner& chunks = StartWithSkills();
    tnt->PostInit();
    chunks.StartAdventure();
    Settle();
    const BigDouble before = chunks.CurrentChunkHealth.Value();
    const std::size_t blocks = chunks.Blocks().size();
    std::vector<BigDouble> blasts;
    std::vector<float> waves;
    const auto watchBlasts =
        tnt->TntTriggered.Subscribe([&blasts](const BigDouble& d) { blasts.push_back(d); });
    const auto watchWaves = chunks.BlastWaveTriggered.Subscribe(
        [&waves](const BlastWave& w) { waves.push_back(w.Weight); });

    Skill(SkillsEnum::TNT).ActivateSkill();
    ASSERT_NE(tnt->TntBlock.Get(), nullptr) << "the block drops as the skill turns active";
    const engine::GameObject* dropped = tnt->TntBlock.Get();
    const engine::Vector3 at = dropped->transform().position();
    EXPECT_EQ(at.y, TntRunner::kDropHeight) << "above the camera rig";
    EXPECT_LE(std::fabs(at.x), 1.0f);
    EXPECT_LE(std::fabs(at.z), 1.0f);
    EXPECT_EQ(dropped->parent(), BindingManager::Instance()->BiomeContainer.Get());
    Skill(SkillsEnum::TNT).ActivateSkill();  // already active: no second block
    // The first 60 frames make 1 s of the 2 s fuse, and the 62 that follow bring the total to 122,
    // just past its end.
    m_engine.StepFrames(60);
    EXPECT_TRUE(blasts.empty()) << "the fuse burns 2 s";
    m_engine.StepFrames(62);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0], tnt->TntCurrentDamage.Value());
    EXPECT_GT(blasts[0], BigDouble());
    EXPECT_NE(std::find(waves.begin(), waves.end(), 10.0f), waves.end()) << "a heavy wave";
    ASSERT_EQ(chunks.Blocks().size(), blocks);
    // The chunk as a whole loses one blast's damage, however it is spread over the blocks. The
    // tolerance is relative to the blast, since many small subtractions add rounding.
    EXPECT_NEAR((before - chunks.CurrentChunkHealth.Value()).ToDouble(), blasts[0].ToDouble(),
                blasts[0].ToDouble() * 1e-9);
    settings.TntDamageMultiplier = factor;
}

TEST_F(ChunkSkillTest, WhileTheGoldFingerRunsATappedStoneTurnsToGoldAndPaysItsReward) {
    ChunkRunner& chunks = StartWithSkills();
    chunks.StartAdventure();
    Settle();
    const BigDouble blockReward = EconomyHelpers::Instance()->GetBiomeConfig(1).BlockReward;
    Skill(SkillsEnum::Goldfinger).ActivateSkill();
    ASSERT_TRUE(fingers->GoldFingerActive.Value());
    EXPECT_EQ(chunks.GoldBlockReward.Value(), blockReward * BigDouble(13.5));

    BlockController* tapped = nullptr;
    for (BlockController* block : chunks.Blocks())
        if (block->Type != BlockType::Gold && block->Type != BlockType::Diamond) tapped = block;
    ASSERT_NE(tapped, nullptr);
    const engine::Vector3 at = tapped->Position();
    const BigDouble health = chunks.CurrentChunkHealth.Value();
    // Replacing the block changes the chunk's health by the difference between its own full hit
    // points and those of gold in the same shape. The check below allows a greater loss, as the
    // swipe may do damage of its own.
    const BigDouble lost = tapped->GetFullHP() - tapped->GetFullHP(BlockType::Gold);
    tapped->OnSwipe();
    EXPECT_FALSE(tapped->IsActive()) << "the tapped block gives way";
    BlockController* gold = nullptr;
    for (BlockController* block : chunks.Blocks())
        if (block->Type == BlockType::Gold && block->Position() == at) gold = block;
    ASSERT_NE(gold, nullptr) << "a gold block of the same shape stands in its place";
    EXPECT_LE(chunks.CurrentChunkHealth.Value(), health - lost);

    const BigDouble coins = wallet->PendingCoins();
    gold->CauseDamage(gold->AllBlocksHitPoints);
    EXPECT_EQ(wallet->PendingCoins(), coins + blockReward * BigDouble(13.5));

    // When the finger ends its reward stays on until the next layout.
    SkillSeconds(25);
    ASSERT_FALSE(fingers->GoldFingerActive.Value());
    EXPECT_EQ(chunks.GoldBlockReward.Value(), blockReward * BigDouble(13.5));
    ASSERT_TRUE(ClearChunk(chunks, 1));
    // Back to the plain rule with the numbers of chunk 2: its block count times its block reward,
    // divided by its gold blocks.
    EXPECT_EQ(chunks.GoldBlockReward.Value(),
              BigDouble(static_cast<double>(chunks.BlocksInChunk.Value())) *
                  EconomyHelpers::Instance()->GetBiomeConfig(2).BlockReward /
                  BigDouble(static_cast<double>(chunks.GoldBlocks.Value())))
        << "the next chunk's share again";
}

TEST_F(ChunkSkillTest, ABrokenTntBlockLeavesALiveCubeThatBlastsTheBlocksAroundIt) {
    ChunkRunner& chunks = StartWithSkills();
    const auto place = [this](BlockType type, const engine::Vector3& at) -> BlockController& {
        engine::GameObject* object = m_engine.Resources().Instantiate(
            ChunkGenerator::GetTemplatePath(type, 1), at, engine::Quaternion::identity());
        auto* block = object->GetComponent<BlockController>();
        block->Init(type);
        return *block;
    };
    BlockController& tntBlock = place(BlockType::TNT, {0, 0.5f, 0});
    BlockController& near = place(BlockType::Dirt, {1, 0.5f, 0});
    BlockController& far = place(BlockType::Dirt, {6, 0.5f, 0});
    // A huge value keeps the neighbour standing, so the blast can be measured as an exact
    // difference; the far block keeps its normal hit points.
    near.HitPoints.Value(BigDouble(1e12));
    const BigDouble full = near.HitPoints.Value();
    std::vector<float> waves;
    const auto watch = chunks.BlastWaveTriggered.Subscribe(
        [&waves](const BlastWave& w) { waves.push_back(w.Weight); });

    tntBlock.CauseDamage(tntBlock.AllBlocksHitPoints);
    const TntCube* cube = nullptr;
    for (const TntCube* c : m_engine.FindObjectsOfType<TntCube>()) cube = c;
    ASSERT_NE(cube, nullptr) << "the cube stands where the block broke";
    EXPECT_EQ(cube->transform().position(), engine::Vector3(0, 0.5f, 0));
    // Stops five frames before the fuse ends, and the ten frames that follow end about five after
    // it, which brackets the moment of the blast from both sides.
    m_engine.StepFrames(static_cast<int>(cube->Fuse() * 60.0f) - 5);
    EXPECT_EQ(near.HitPoints.Value(), full) << "the fuse still burns";
    m_engine.StepFrames(10);
    EXPECT_FALSE(cube->gameObject().activeSelf()) << "gone off, back to its pool";
    EXPECT_EQ(near.HitPoints.Value(), full - DynamiteRunner::DynamiteCurrentDamage());
    EXPECT_EQ(far.HitPoints.Value(), far.GetFullHP()) << "out of its reach";
    EXPECT_NE(std::find(waves.begin(), waves.end(), ChunkRunner::kTntCubeBlastWeight), waves.end());
}

// The corridor with the scene's loader, on which the map sequence runs, and the anchors the
// sequence shows.
class ChunkMapTest : public ChunkRunnerTest {
protected:
    ChunkMapTest() {
        // The map sequence runs over several frames on this loader's object, so the loader has to
        // stand in the scene before the sequence starts.
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        BindingManager& r = *BindingManager::Instance();
        r.MapPanel = Hidden("MapPanel");
        r.MapEntryTransition = Hidden("MapEntryTransition");
        r.MapExitTransition = Hidden("MapExitTransition");
        r.LocationTransition = Hidden("LocationTransition");
        r.ChunkProgressNotification = Hidden("ChunkProgressNotification");
        flags = &EnableObjectsRunner::Construct();
    }
    // Each anchor starts switched off, so one that is found active was shown by the sequence.
    static engine::GameObject& Hidden(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetActive(false);
        return object;
    }
    // Whole frames at 60 a second, with any fraction dropped. The tests add one more step after it
    // to get past the exact end of a wait.
    void Seconds(float seconds) { m_engine.StepFrames(static_cast<int>(seconds * 60.0f)); }
    // Takes a pointer to the binding's member, which lets a test name the anchor while the object
    // is looked up anew on each call.
    static bool Shown(engine::Ref<engine::GameObject> BindingManager::*anchor) {
        return (BindingManager::Instance()->*anchor)->activeSelf();
    }

    EnableObjectsRunner* flags = nullptr;
};

// Follows the sequence through its stages: a transition over the standing playfield, the open map
// with an empty one, the next chunk laid out but unhurt beneath it, and play again after the
// close. Each stage is checked just after its own wait, so a changed wait in the sequence moves
// the checks that follow.
TEST_F(ChunkMapTest, ANodesLastBossOpensTheMapAndTheNextChunkGoesOnOnlyOnceItCloses) {
    PlayerData& data = PlayerData::Instance();
    data.MainChunk.Value(9);
    data.LifetimeChunk.Value(9);
    MapRunner* map = nullptr;
    // The map runner is made in the later step, so it exists when the hub is completed, and it is
    // picked up from there for the checks on its nodes.
    ChunkRunner& chunks = Start([&map] { map = &MapRunner::Construct(); });
    WorldRunner& world = *WorldRunner::Instance();
    int chapters = 0;
    const auto watch = chunks.ChapterCompleted.Subscribe([&chapters](bool) { ++chapters; });
    ASSERT_TRUE(ClearChunk(chunks, 9));
    ASSERT_NE(chunks.BossBlock.Value(), nullptr);
    BeatBoss(chunks);

    // The transition first; the playfield still stands.
    EXPECT_TRUE(Shown(&BindingManager::LocationTransition));
    EXPECT_FALSE(flags->MapCloseButton.Value());
    EXPECT_FALSE(world.MapSequence.Value());
    EXPECT_EQ(data.MainChunk.Value(), 9);
    // Set by hand in the middle of the transition, as the boss was beaten. Only the opening of the
    // map can clear it, which the check further down proves.
    data.BossFailedLastTime.Value(true);
    Seconds(1.5f);
    m_engine.Step();
    EXPECT_TRUE(world.MapSequence.Value());
    EXPECT_TRUE(Shown(&BindingManager::MapPanel));
    EXPECT_TRUE(Shown(&BindingManager::MapEntryTransition));
    EXPECT_EQ(data.MainChunk.Value(), 10);
    EXPECT_EQ(chapters, 1);
    EXPECT_FALSE(data.BossFailedLastTime.Value()) << "the map forgives an owed boss";
    EXPECT_FALSE(chunks.CanBeHurt());
    EXPECT_TRUE(chunks.Blocks().empty());

    // Half a second later the next node's first chunk stands under the open map.
    Seconds(0.5f);
    m_engine.Step();
    EXPECT_TRUE(map->GetOrCreateMapNodeRunner(0)->TriggerCompleted.Value());
    EXPECT_TRUE(map->GetOrCreateMapNodeRunner(1)->TriggerTravel.Value());
    ASSERT_FALSE(chunks.Blocks().empty());
    BlockController& block = *chunks.Blocks().front();
    const BigDouble full = block.HitPoints.Value();
    // The block is a real one of chunk 10, and the same hit of 1 counts further down once the map
    // is closed, so it is the open map that stops it here.
    block.CauseDamage(BigDouble(1.0));
    EXPECT_EQ(block.HitPoints.Value(), full) << "nothing is hurt while the map is on";
    Seconds(5.0f);
    EXPECT_EQ(data.MainChunk.Value(), 10) << "the run waits for the player";

    world.CloseMap();
    world.CloseMap();  // a second press while it closes plays nothing more
    EXPECT_TRUE(Shown(&BindingManager::MapExitTransition));
    Seconds(0.5f);
    m_engine.Step();
    EXPECT_FALSE(world.MapSequence.Value());
    EXPECT_FALSE(Shown(&BindingManager::MapPanel));
    EXPECT_FALSE(Shown(&BindingManager::MapEntryTransition));
    EXPECT_FALSE(Shown(&BindingManager::MapExitTransition));
    EXPECT_TRUE(flags->MapCloseButton.Value());
    EXPECT_TRUE(chunks.CanBeHurt());
    block.CauseDamage(BigDouble(1.0));
    EXPECT_LT(block.HitPoints.Value(), full);
    // Switched off by hand, so that finding it shown 1.5 s later can only come from the close and
    // not from an earlier stage.
    BindingManager::Instance()->ChunkProgressNotification->SetActive(false);
    Seconds(1.5f);
    m_engine.Step();
    EXPECT_TRUE(Shown(&BindingManager::ChunkProgressNotification));
    ASSERT_TRUE(ClearChunk(chunks, 10));
    EXPECT_EQ(data.MainChunk.Value(), 11);
    EXPECT_EQ(chapters, 1);
}

TEST_F(ChunkMapTest, AFirstStartOpensOnTheMapAndALoadedGameDoesNot) {
    struct Case {
        int main, lifetime;
        bool intro, introOn;
    };
    // Only the first case opens the map: a player at the base camp who has never been further,
    // with the intro on. The others each take away one condition: the setting, a lifetime chunk of
    // 0, and a game saved at chunk 3.
    const Case cases[] = {{0, 0, true, true}, {0, 0, false, false}, {0, 12, false, true},
                          {3, 3, false, true}};
    for (const Case& c : cases) {
        PlayerData::Instance().MainChunk.Value(c.main);
        PlayerData::Instance().LifetimeChunk.Value(c.lifetime);
        GameSettings::Instance().IntroSequenceOn = c.introOn;
        BindingManager::Instance()->MapPanel->SetActive(false);
        Start();
        EXPECT_EQ(Shown(&BindingManager::MapPanel), c.intro) << c.main << "/" << c.lifetime;
        // Each case needs runners that start from nothing. The release also takes away the
        // EnableObjectsRunner made by the fixture, so a new one is made for the next case.
        SingletonManager::ReleaseAll();
        EnableObjectsRunner::Construct();
    }
    GameSettings::Instance().IntroSequenceOn = true;
}

TEST_F(ChunkRunnerTest, APrestigesStripIsLaidBehindTheCameraOneStripAFrame) {
    scenes::RegisterBiomeTemplates(m_engine.Resources(), ShippedText("biomes/biomes.json"),
                                   m_engine.FindObject(BindingManager::kObjectName)
                                       ->AddComponent<BiomeListManager>());
    BindingManager& r = *BindingManager::Instance();
    r.BiomeList = m_engine.FindObject(BindingManager::kObjectName)->GetComponent<BiomeListManager>();
    r.BiomeContainer = engine::GameObject::Create("strips");
    PlayerData::Instance().MainChunk.Value(40);
    PlayerData::Instance().LifetimeChunk.Value(40);
    ChunkRunner& chunks = Start();
    const std::size_t queued = chunks.Biomes()->Queue().size();
    const int before = r.BiomeContainer->childCount();
    engine::GameObject& host = engine::GameObject::Create("host");
    auto& routines = host.AddComponent<SceneLoader>();
    // The camera's z of 210.4 lies in the strip at 210. The strips begin two depths behind it, at
    // 210 - 60 = 150, and go on backwards from there.
    routines.StartRoutine(chunks.GeneratePrestigeChunks({0, 0, 210.4f}, 40, 0));
    EXPECT_EQ(r.BiomeContainer->childCount(), before + 1) << "the first strip at once";
    // Starts at 2 because starting the routine has already laid the first strip; each further
    // frame adds exactly one.
    for (int frame = 2; frame <= BiomeStrips::kPrestigeStrips; ++frame) {
        m_engine.Step();
        EXPECT_EQ(r.BiomeContainer->childCount(), before + frame);
    }
    m_engine.StepFrames(3);
    EXPECT_EQ(r.BiomeContainer->childCount(), before + BiomeStrips::kPrestigeStrips);
    EXPECT_EQ(chunks.Biomes()->Queue().size(), queued) << "the strips are not queued";
    float nearest = -1e9f;
    float farthest = 1e9f;
    // Looks only at the children added since the count was taken. The camera is at the larger z,
    // so the greatest value is the nearest strip and the least the farthest: fifteen strips from
    // 150 down to 150 - 420 = -270.
    for (int i = before; i < r.BiomeContainer->childCount(); ++i) {
        const float z = r.BiomeContainer->GetChild(i)->transform().position().z;
        nearest = std::max(nearest, z);
        farthest = std::min(farthest, z);
    }
    EXPECT_EQ(nearest, 150.0f) << "two strips behind the camera's";
    EXPECT_EQ(farthest, 150.0f - 30.0f * 14.0f);
    // The prestige strips were never queued, so the reset cannot rely on the queue alone to find
    // them; the container must end up empty all the same.
    chunks.ResetChunks();
    m_engine.Step();
    EXPECT_EQ(r.BiomeContainer->childCount(), 0) << "the reset clears every strip";
}

}  // namespace
}  // namespace delve
