// Blocks made from the real templates: hit points by kind and size, the chunk's health falling
// with every hit and never below what is left, splits registered before the clear check, blast
// waves, TNT, the gold finger's replacement and overflowing damage.
#include "world/blocks/BlockController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "scenes/world/BlockTemplates.h"
#include "tests/world/blocks/BlockTestHost.h"
#include "world/blocks/CircularBuffer.h"

namespace delve {
namespace {

using engine::Vector3;

// BigDouble sums round at the last bit; amounts of health are compared to a billionth.
void ExpectAbout(const BigDouble& actual, const BigDouble& expected, const std::string& what = "") {
    // The tolerance grows with the amount: about 7.3e-7 for 730. The 1 added keeps it at 1e-9 when
    // zero is expected, where a purely relative tolerance would demand equality.
    const double e = expected.ToDouble();
    EXPECT_NEAR(actual.ToDouble(), e, 1e-9 * (1.0 + std::abs(e))) << what;
}

class BlockControllerTest : public ::testing::Test {
protected:
    BlockControllerTest() {
        // The templates are registered before the pool is asked for objects, since Make finds its
        // blocks by template path.
        scenes::RegisterBlockTemplates(m_engine.Resources());
        EntityPoolManager::Construct();
        m_host.container = &engine::GameObject::Create("blocks");
    }
    // Runs before the members are destroyed, so the pool is released while the engine and the host
    // still exist.
    ~BlockControllerTest() override { SingletonManager::ReleaseAll(); }

    // Takes a block from the pool, places it and only then initialises it. The block's total,
    // unborn children included, is added to the chunk health here, so a test that calls Init
    // directly has to keep that sum itself.
    BlockController& Make(const std::string& path, BlockType type, const Vector3& at = {}) {
        engine::GameObject& object = EntityPoolManager::Instance()->GetOrCreateObject(path);
        object.transform().SetPosition(at);
        auto* block = object.GetComponent<BlockController>();
        block->Init(type);
        m_host.chunkHealth = m_host.chunkHealth + block->AllBlocksHitPoints;
        return *block;
    }

    // What the live blocks still hold, counting the unborn children of unbroken blocks.
    BigDouble HitPointsLeft() const {
        BigDouble left;
        for (const BlockController* block : m_host.registered) {
            if (!block->IsInited()) continue;
            // The number of blocks this one stands for, itself included. An unhurt 2x2 dirt cube
            // has 54 / 6 = 9, which gives its own 6 plus 8 * 6 for the children to come, 54 again.
            const double n = block->AllBlocksHitPoints.ToDouble() / block->GetFullHP().ToDouble();
            left = left + block->HitPoints.Value() + BigDouble(n - 1.0) * block->GetFullHP();
        }
        return left;
    }

    engine::Engine m_engine;
    testing::BlockTestHost m_host;
};

TEST_F(BlockControllerTest, HitPointsFollowTheKindAndTheChunkCountsEveryChildToBe) {
    struct Case {
        const char* path;
        BlockType type;
        double hitPoints;  // factor x the biome's 2
        double all;
    };
    // A 2x2 cube counts itself and 8 children, so dirt has 6 * 9 = 54. A 4x4 cube counts 1 + 8 +
    // 64 = 73 blocks, so stone has 730 and gold 146. TNT does not split, so its total is its own
    // 30.
    const Case cases[] = {
        {"Blocks/GrassCube_1x1_Top", BlockType::Grass, 2, 2},
        {"Blocks/DirtCube_2x2", BlockType::Dirt, 6, 54},
        {"Blocks/StoneCube_4x4", BlockType::Stone, 10, 730},
        {"Blocks/WoodCube_1x1", BlockType::Wood, 10, 10},
        {"Blocks/MetalCube_2x2", BlockType::Metal, 30, 270},
        {"Blocks/TNTCube_2x2", BlockType::TNT, 30, 30},
        {"Blocks/DiamondCube_1x1", BlockType::Diamond, 30, 30},
        {"Blocks/GoldCube_4x4_Bottom", BlockType::Gold, 2, 146},
    };
    for (const Case& c : cases) {
        BlockController& block = Make(c.path, c.type);
        ExpectAbout(block.HitPoints.Value(), BigDouble(c.hitPoints), c.path);
        ExpectAbout(block.AllBlocksHitPoints, BigDouble(c.all), c.path);
    }
}

TEST_F(BlockControllerTest, ChunkHealthFallsWithEveryHitAndOnlyByWhatTheBlockHad) {
    BlockController& block = Make("Blocks/StoneCube_1x1_Top", BlockType::Stone);  // 10
    block.CauseDamage(BigDouble(3.0));
    ExpectAbout(m_host.chunkHealth, BigDouble(7.0));
    EXPECT_EQ(m_host.hits.size(), 1u);
    // Only 7 of the 10 are left, so the chunk loses 7 and not 500; otherwise its health would drop
    // below zero.
    block.CauseDamage(BigDouble(500.0));
    ExpectAbout(m_host.chunkHealth, BigDouble::ZERO);
    EXPECT_FALSE(block.IsActive());
    block.CauseDamage(BigDouble(5.0));  // a broken block takes nothing
    ExpectAbout(m_host.chunkHealth, BigDouble::ZERO);
    // Three calls did damage to this block, but it broke once and is paid once.
    EXPECT_EQ(m_host.paid, std::vector<BlockType>{BlockType::Stone});

    BlockController& other = Make("Blocks/DirtCube_1x1", BlockType::Dirt);
    m_host.canBeHurt = false;
    other.CauseDamage(BigDouble(1.0));
    // While the host says that blocks cannot be hurt, the hit is ignored and all 6 hit points
    // stay.
    ExpectAbout(other.HitPoints.Value(), BigDouble(6.0));
    m_host.canBeHurt = true;
    other.CauseDamage(BigDouble(-1.0));  // negative damage breaks at once
    EXPECT_FALSE(other.IsActive());
    // The break takes the remaining 6 off the chunk, not the -1 that was passed in.
    ExpectAbout(m_host.chunkHealth, BigDouble::ZERO);
}

TEST_F(BlockControllerTest, ASplitRegistersItsChildrenBeforeTheClearCheck) {
    struct Case {
        const char* path;
        float offset;
        float weight;
    };
    for (const Case c :
         {Case{"Blocks/GrassCube_2x2", 0.5f, 2.0f}, Case{"Blocks/DirtCube_4x4_Top", 1.0f, 4.0f}}) {
        // The host lives through both cases, so what the first one recorded is cleared before the
        // second.
        m_host.registered.clear();
        m_host.clearChecksWithLive.clear();
        m_host.blastWeights.clear();
        m_host.chunkHealth = BigDouble::ZERO;
        // The type given to Init decides the hit points, not the template's name: the dirt
        // template is a grass block here, with 2 per block.
        BlockController& block = Make(c.path, BlockType::Grass, Vector3(0, 2, 30));
        block.CauseDamage(BigDouble(1000.0));
        ASSERT_EQ(m_host.clearChecksWithLive.size(), 1u) << c.path;
        // All eight children were already registered when the check ran. Had the check come first,
        // it would have found no live block and could have taken the chunk for cleared.
        EXPECT_EQ(m_host.clearChecksWithLive[0], 8u) << c.path;  // never a clear
        EXPECT_EQ(m_host.blastWeights, std::vector<float>{c.weight}) << c.path;
        int above = 0;
        for (const BlockController* child : m_host.registered) {
            EXPECT_TRUE(child->IsInited());
            EXPECT_EQ(child->Type, BlockType::Grass);
            const Vector3 d = child->Position() - Vector3(0, 2, 30);
            // The children sit at the centres of the eight octants, a quarter of the parent's edge
            // from its centre: 0.5 for an edge of 2 and 1.0 for an edge of 4.
            EXPECT_EQ(std::abs(d.x), c.offset) << c.path;
            EXPECT_EQ(std::abs(d.z), c.offset) << c.path;
            above += d.y > 0 ? 1 : 0;
        }
        EXPECT_EQ(above, 4) << c.path;
        // The 1000 damage costs the chunk just the parent's own 2 and does not reach the children.
        // For the 4x4 cube 146 - 2 = 144 remains, which is 8 children of 18 each.
        ExpectAbout(m_host.chunkHealth, HitPointsLeft(), c.path);
    }
}

TEST_F(BlockControllerTest, TntLeavesALiveCubeAndDoesNotSplit) {
    BlockController& tnt = Make("Blocks/TNTCube_2x2", BlockType::TNT);
    tnt.CauseDamage(BigDouble(1000.0));
    EXPECT_EQ(m_host.tntCubes, 1);
    // One clear check ran and it saw no live block, so the TNT left no children behind.
    EXPECT_EQ(m_host.clearChecksWithLive, std::vector<std::size_t>{0});
}

TEST_F(BlockControllerTest, SmallBlocksRaiseABlastWaveOnlyOnALowRoll) {
    engine::RandomScripted rolls;
    // The rolls are used up in this order, one for each broken block: 0.04 raises a wave and 0.06
    // does not, so the single recorded weight belongs to the first block.
    rolls.PushFloat(0.04f);
    rolls.PushFloat(0.06f);
    engine::RandomScope scope(rolls);
    Make("Blocks/GrassCube_1x1", BlockType::Grass).CauseDamage(BigDouble(9.0));
    Make("Blocks/GrassCube_1x1", BlockType::Grass).CauseDamage(BigDouble(9.0));
    EXPECT_EQ(m_host.blastWeights, std::vector<float>{1.0f});
}

TEST_F(BlockControllerTest, GoldFingerReplacesOrdinaryBlocksKeepingShapeAndHealthConsistent) {
    BlockController& stone =
        Make("Blocks/StoneCube_1x1_Top", BlockType::Stone, Vector3(1, 0.5f, 2));
    BlockController& dirt = Make("Blocks/DirtCube_2x2", BlockType::Dirt, Vector3(-2, 1, 2));
    BlockController& diamond = Make("Blocks/DiamondCube_1x1", BlockType::Diamond);
    stone.CauseDamage(BigDouble(4.0));  // 6 of 10 left
    m_host.goldFinger = true;
    m_host.tapDamage = BigDouble(0.5);

    for (BlockController* block : {&stone, &dirt}) {
        // Read before the swipe, because the swipe puts another block in this one's place.
        const Vector3 at = block->Position();
        block->OnSwipe();
        EXPECT_FALSE(block->IsActive());
        BlockController* gold = m_host.registered.back();
        EXPECT_EQ(gold->Type, BlockType::Gold);
        EXPECT_EQ(gold->Position(), at);
        // The gold block starts with the full health of its kind; the damage the stone had already
        // taken is not carried over.
        ExpectAbout(gold->HitPoints.Value(), BlockController::GetFullHP(BlockType::Gold));
    }
    // The stone's replacement was registered second to last and the dirt's last. Both keep the
    // size of the old block, and the stone's also keeps its "_Top" ending.
    EXPECT_EQ(m_host.registered[m_host.registered.size() - 2]->gameObject().name(),
              "GoldCube_1x1_Top");
    EXPECT_EQ(m_host.registered.back()->gameObject().name(), "GoldCube_2x2");
    // The chunk must give up what the old blocks still held and take on the gold: 6 becomes 2 and
    // 54 becomes 2 * 9 = 18. With the untouched diamond's 30 that makes 50.
    ExpectAbout(m_host.chunkHealth, HitPointsLeft());

    // The gold finger is still on, yet a diamond is not replaced and takes the tap damage of 0.5
    // from its 30.
    diamond.OnSwipe();  // damaged normally
    EXPECT_TRUE(diamond.IsActive());
    ExpectAbout(diamond.HitPoints.Value(), BigDouble(29.5));
    ExpectAbout(m_host.chunkHealth, HitPointsLeft());
}

TEST_F(BlockControllerTest, WithoutAGoldTemplateOfItsShapeABlockIsDamagedNotLost) {
    // Built by hand and not from a template, so its name leads to no gold block of the same shape.
    engine::GameObject& odd = engine::GameObject::Create("Oddity");
    odd.AddComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    auto& block = odd.AddComponent<BlockController>();
    block.Init(BlockType::Stone);
    m_host.goldFinger = true;
    std::vector<std::string> log;
    const auto previous =
        io::Log::SetSink([&log](io::LogLevel, std::string_view line) { log.emplace_back(line); });
    block.OnSwipe();
    // The sink refers to the local log, so the previous one is put back before that goes out of
    // scope.
    io::Log::SetSink(previous);
    EXPECT_TRUE(block.IsActive());
    // The block stays and the tap counts as an ordinary hit, which takes 1 from the stone's 10.
    // The failed replacement is reported in one log line.
    ExpectAbout(block.HitPoints.Value(), BigDouble(9.0));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BlockControllerTest, AReusedDissolvedBlockStartsAfreshWithoutTouchingTheHealth) {
    BlockController& wood = Make("Blocks/WoodCube_1x1", BlockType::Wood);
    wood.DisolveBlock();  // still holds 10
    // Set to zero so that anything the next Init took off for the 10 left from the block's former
    // life would show up.
    m_host.chunkHealth = BigDouble::ZERO;
    wood.gameObject().SetActive(true);
    // Init is called directly and not through Make, so nothing is added to the chunk health
    // either.
    wood.Init(BlockType::Grass);
    ExpectAbout(m_host.chunkHealth, BigDouble::ZERO);
    ExpectAbout(wood.HitPoints.Value(), BigDouble(2.0));
}

TEST_F(BlockControllerTest, AfterAPrestigeDamageBeyondTheHitPointsOverflows) {
    m_host.prestiges = 1;
    m_host.tapDamage = BigDouble(50.0);
    BlockController& grass = Make("Blocks/GrassCube_1x1", BlockType::Grass);
    grass.OnSwipe();
    EXPECT_TRUE(m_host.overflowStarted);
    ASSERT_EQ(m_host.overflows.size(), 1u);
    // The grass block absorbs its 2 hit points and the other 48 of the 50 travel on, with 5 ticks
    // to go.
    ExpectAbout(m_host.overflows[0].excess, BigDouble(48.0));
    EXPECT_EQ(m_host.overflows[0].ticks, 5);
    EXPECT_FALSE(grass.IsActive());

    // Damage the block can take passes nothing on.
    BlockController& stone = Make("Blocks/StoneCube_1x1", BlockType::Stone);
    // 4 is less than the stone's 10, so the count of overflows stays at one.
    stone.CauseDamageAndOverflowExcess(BigDouble(4.0), 3);
    EXPECT_EQ(m_host.overflows.size(), 1u);
    stone.CauseDamageAndOverflowExcess(BigDouble(40.0), 0);  // no ticks left: no overflow
    EXPECT_EQ(m_host.overflows.size(), 1u);
    m_host.canBeHurt = false;  // nothing breaks, so nothing is left over
    stone.CauseDamageAndOverflowExcess(BigDouble(40.0), 3);
    EXPECT_EQ(m_host.overflows.size(), 1u);
    m_host.canBeHurt = true;

    // The gold finger's tap: the old block is dissolved, its excess still travels on.
    m_host.goldFinger = true;
    BlockController& dirt = Make("Blocks/DirtCube_1x1", BlockType::Dirt);  // 6
    dirt.OnSwipe();
    ASSERT_EQ(m_host.overflows.size(), 2u);
    // The dirt held 6 of the 50, so 44 are passed on, although the block was replaced by gold and
    // not broken by the damage.
    ExpectAbout(m_host.overflows[1].excess, BigDouble(44.0));
    EXPECT_FALSE(dirt.IsActive());
    EXPECT_EQ(m_host.registered.back()->Type, BlockType::Gold);
}

TEST(CircularBufferTests, TheNinthEntryOfEightOverwritesTheFirst) {
    CircularBuffer<int> ring(8);
    for (int i = 1; i <= 9; ++i) ring.Add(i);
    // The slot is the running number masked by size - 1: 9 & 7 = 1, where the first entry was, and
    // 8 & 7 = 0.
    EXPECT_EQ(ring.Buffer[1], 9);
    EXPECT_EQ(ring.Buffer[0], 8);
    EXPECT_TRUE(ring.Contains(5));
    // The 1 was overwritten by the 9, while 5 is still within the last eight entries.
    EXPECT_FALSE(ring.Contains(1));
    ring.Clear();
    EXPECT_FALSE(ring.Contains(9));
    CircularBuffer<int> odd(6);  // raised to a power of two, so the mask stays inside
    // Masking by size - 1 reaches every slot only if the size is a power of two, so 6 becomes 8.
    EXPECT_EQ(odd.Size, 8);
}

}  // namespace
}  // namespace delve
