// The visible answers of real block templates to hits: squash, particles, cracks and hops.
#include "world/feedback/BlockFeedback.h"

#include <gtest/gtest.h>

#include "core/helpers/EntityPoolManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "scenes/feedback/FeedbackTemplates.h"
#include "scenes/world/BlockTemplates.h"
#include "tests/world/blocks/BlockTestHost.h"
#include "world/blocks/BlockController.h"
#include "world/feedback/FeedbackSwitches.h"

namespace delve {
namespace {

using engine::Vector3;

// Builds real blocks from the registered templates through the pool. Pooled blocks keep their
// components and their hit count between uses, so the helpers below set up again whatever a test
// depends on.
class BlockFeedbackTest : public ::testing::Test {
protected:
    BlockFeedbackTest() {
        scenes::RegisterBlockTemplates(m_engine.Resources());
        scenes::RegisterFeedbackTemplates(m_engine.Resources());
        EntityPoolManager::Construct();
        m_host.container = &engine::GameObject::Create("blocks");
        // Enough that the hits of 1 in these tests never break a block, while the single hit of
        // 1e9 does.
        m_host.blockHP = BigDouble(1000.0);
        // A frame in which no block has thrown a particle yet (the mark is shared by all).
        do {
            // Were the current frame equal to the shared mark, the first hit would throw no
            // particle and the counts in the tests would be one short.
            m_engine.Step();
        } while (engine::Time::frameCount() == BlockFeedback::LastParticleFrame());
    }
    // The switches are static and would carry a test's functions into the next one, so they are
    // set back to null. The singletons are released here in the body, while the engine member
    // still exists.
    ~BlockFeedbackTest() override {
        FeedbackSwitches::SetGameView(nullptr);
        FeedbackSwitches::SetGraphicsDetail(nullptr);
        SingletonManager::ReleaseAll();
    }

    BlockController& Make(const Vector3& at = {}, const char* path = "Blocks/DirtCube_1x1") {
        engine::GameObject& object = EntityPoolManager::Instance()->GetOrCreateObject(path);
        object.transform().SetPosition(at);
        auto* block = object.GetComponent<BlockController>();
        // Needed on each hand-out, not just the first, since the pool may return a block that was
        // used before.
        block->Init(BlockType::Dirt);
        return *block;
    }
    // A block with a body, as hopping blocks have.
    BlockController& MakeWithBody(const Vector3& at) {
        BlockController& block = Make(at);
        // A block from the pool may still have the body it was given earlier; it is used again
        // rather than joined by a second one.
        if (block.GetComponent<engine::Rigidbody>() == nullptr) {
            auto& body = block.gameObject().AddComponent<engine::Rigidbody>();
            // Without gravity a step leaves the upward speed of a hop as it was, so it can be read
            // afterwards.
            body.useGravity = false;
        }
        // Clears the speed left from an earlier use, which would otherwise pass for a hop.
        block.GetComponent<engine::Rigidbody>()->velocity = Vector3::zero();
        return block;
    }
    static BlockFeedback& Feedback(BlockController& b) { return *b.GetComponent<BlockFeedback>(); }
    // Returns a copy, so a snapshot taken before a hit stays as it was when the mesh is cracked
    // later.
    static std::vector<Vector3> Vertices(BlockController& b) {
        return b.GetComponent<engine::MeshFilter>()->mesh().vertices();
    }
    // The pool grows when a particle is thrown while the earlier ones are still out, so tests
    // compare this size before and after their hits.
    static std::size_t HitParticles() {
        return EntityPoolManager::Instance()->PoolSize(scenes::kBlockHitParticle);
    }
    // Counts the scale tweens of all blocks since the last ClearCalls(), so a test clears the list
    // just before its hits.
    static int Squashes() {
        int n = 0;
        for (const engine::TweenCall& c : engine::Tweens::calls()) n += c.kind == "Scale" ? 1 : 0;
        return n;
    }

    engine::Engine m_engine;
    testing::BlockTestHost m_host;
};

TEST_F(BlockFeedbackTest, TheSquashShrinksWithTheBlocksSize) {
    struct Case {
        const char* path;
        float k;
    };
    // The share is 0.2 divided by the block's edge: 0.2 for 1, 0.1 for 2 and 0.05 for 4. Going up,
    // the height gains what width and depth lose; going down it is the reverse.
    for (const Case c : {Case{"Blocks/DirtCube_1x1", 0.2f}, Case{"Blocks/DirtCube_2x2", 0.1f},
                         Case{"Blocks/DirtCube_4x4", 0.05f}}) {
        SCOPED_TRACE(c.path);
        BlockFeedback& f = Feedback(Make({}, c.path));
        EXPECT_EQ(f.DamageAnimUp(), Vector3(1 - c.k, 1 + c.k, 1 - c.k));
        EXPECT_EQ(f.DamageAnimDown(), Vector3(1 + c.k, 1 - c.k, 1 + c.k));
    }
}

TEST_F(BlockFeedbackTest, TenBlocksHitInOneFrameThrowOneParticleButAllSquash) {
    std::vector<BlockController*> blocks;
    for (int i = 0; i < 10; ++i) blocks.push_back(&Make({static_cast<float>(i), 0.5f, 0}));
    engine::Tweens::ClearCalls();
    // No frame is stepped between these hits, so all ten fall into one frame and share its single
    // particle.
    for (BlockController* b : blocks) b->CauseDamage(BigDouble(1.0));
    EXPECT_EQ(HitParticles(), 1u);
    EXPECT_EQ(Squashes(), 30) << "three scale steps per block";
    m_engine.Step();
    blocks[0]->CauseDamage(BigDouble(1.0));
    EXPECT_EQ(HitParticles(), 2u) << "the next frame may throw another";
}

TEST_F(BlockFeedbackTest, WithoutTheGameViewOrAtDetailZeroOnlyCracksAndHopsRemain) {
    struct Case {
        bool gameView;
        int detail;
        bool squash;
    };
    // The two switches are tried one at a time: a hidden view stops both squash and particles,
    // while detail 0 stops the particles but leaves the squash.
    for (const Case c : {Case{false, 1, false}, Case{true, 0, true}}) {
        SCOPED_TRACE(c.gameView ? "detail 0" : "game view hidden");
        // The case is captured by value, because the function stays installed after this round's
        // loop variable is gone.
        FeedbackSwitches::SetGameView([c] { return c.gameView; });
        FeedbackSwitches::SetGraphicsDetail([c] { return c.detail; });
        BlockController& block = MakeWithBody({0, 0.5f, 0});
        const std::vector<Vector3> uncracked = Vertices(block);
        engine::Tweens::ClearCalls();
        // The pool lives on from one case to the next, so the particles are compared with this
        // starting size and not with zero.
        const std::size_t particles = HitParticles();
        for (int hit = 0; hit < BlockFeedback::CrackMeshCycle; ++hit) {
            block.CauseDamage(BigDouble(1.0));
            // With a frame after each hit the limit of one particle per frame can't be what keeps
            // the count still; only the switches can.
            m_engine.Step();
        }
        EXPECT_EQ(HitParticles(), particles);
        EXPECT_EQ(Squashes() > 0, c.squash);
        EXPECT_NE(Vertices(block), uncracked) << "the fourth hit cracks";
        const float hop = block.GetComponent<engine::Rigidbody>()->velocity.y;
        EXPECT_GE(hop, 2.0f);
        EXPECT_LE(hop, 6.0f);
        // The block goes back after four hits, a full crack cycle, so if the next case is given
        // the same one, its fourth hit cracks again.
        block.DisolveBlock();
    }
}

// The fourth hit cracks the mesh and two more bring the count to six. After the reuse the seventh
// hit leaves the mesh whole and the eighth, the end of the second cycle, cracks it.
TEST_F(BlockFeedbackTest, AReusedBlockStartsUncrackedButKeepsCountingItsHits) {
    BlockController& block = MakeWithBody({0, 20, 0});  // too high to hop
    const std::vector<Vector3> uncracked = Vertices(block);
    for (int hit = 0; hit < 4; ++hit) block.CauseDamage(BigDouble(1.0));
    ASSERT_NE(Vertices(block), uncracked);
    EXPECT_EQ(block.GetComponent<engine::Rigidbody>()->velocity.y, 0.0f);
    block.CauseDamage(BigDouble(1.0));
    block.CauseDamage(BigDouble(1.0));
    block.DisolveBlock();
    BlockController& again = MakeWithBody({0, 20, 0});
    // The rest means something only for the same object, as the hit count belongs to the block.
    ASSERT_EQ(&again, &block) << "the pool hands the same block out";
    EXPECT_EQ(Vertices(again), uncracked);
    again.CauseDamage(BigDouble(1.0));
    EXPECT_EQ(Vertices(again), uncracked);
    again.CauseDamage(BigDouble(1.0));
    EXPECT_NE(Vertices(again), uncracked) << "the count went on from two";
}

TEST_F(BlockFeedbackTest, TheSameSeedGivesTheSameCracksAndEachCrackStartsFromTheWholeMesh) {
    BlockController& block = Make();
    BlockFeedback& f = Feedback(block);
    f.RandomizeDamageMesh(1.0f, 42);
    const std::vector<Vector3> first = Vertices(block);
    f.RandomizeDamageMesh(1.0f, 7);
    EXPECT_NE(Vertices(block), first);
    // If cracks piled up, this mesh would still hold the shifts of seed 7 and differ from the
    // first one.
    f.RandomizeDamageMesh(1.0f, 42);
    EXPECT_EQ(Vertices(block), first);
    f.ResetMesh();
    const std::vector<Vector3> whole = Vertices(block);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_LE(std::abs(first[i].x - whole[i].x), BlockFeedback::DamageScale);
        EXPECT_LE(std::abs(first[i].y - whole[i].y), BlockFeedback::DamageScale);
        // Cracks move vertices in x and y by no more than the scale and leave the depth alone,
        // hence the exact comparison.
        EXPECT_EQ(first[i].z, whole[i].z);
    }
}

TEST_F(BlockFeedbackTest, ABlockDestroyedInItsSquashStopsItsTweensQuietly) {
    BlockController& block = Make();
    block.CauseDamage(BigDouble(1.0));
    m_engine.Step();
    ASSERT_GT(engine::Tweens::ActiveCount(block.gameObject()), 0) << "the squash runs";
    // Capturing begins before the block is destroyed, so a complaint from a tween in any of the
    // following 20 frames is caught.
    io::LogCapture log;
    engine::Object::Destroy(block.gameObject());
    m_engine.StepFrames(20);
    // Asked without an object, since the block no longer exists: no tween at all may be left.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(log.Contains("is gone")) << "no tween outlived its block";
}

TEST_F(BlockFeedbackTest, ABreakingBlockThrowsItsBreakParticle) {
    BlockController& block = Make();
    block.CauseDamage(BigDouble(1e9));
    EXPECT_EQ(EntityPoolManager::Instance()->PoolSize(scenes::kBlockBreakParticle), 1u);
}

}  // namespace
}  // namespace delve
