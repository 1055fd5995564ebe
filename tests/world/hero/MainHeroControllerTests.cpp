/*
 * Drives the main hero through a real chunk with touches and game events, and checks the state,
 * position and skin that result. A touch gives the hero's block finder a block; the hero walks to
 * the position wanted for that block, attacks there, and goes idle once the taps stop. Events of
 * the chunk, the chapter and the boss fight move it into other states. These changes show after
 * the engine has stepped, so a test sets something, steps, and then looks.
 */
#include "world/hero/MainHeroController.h"

#include <gtest/gtest.h>

#include "economy/heroes/HeroDamageRunner.h"
#include "economy/skills/HammerTimeRunner.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "tests/world/creatures/CreatureSceneTesting.h"
#include "world/blocks/BlockController.h"
#include "world/creatures/AnimationStateMachine.h"
#include "world/creatures/IBlockFinder.h"
#include "world/input/SwipeInput.h"

namespace delve {
namespace {

using S = CreatureStateEnum;

// The first chunk with the hero list folded away, a finger held on one block.
class MainHeroTest : public testing::CreatureSceneTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use hero without
    // checking it. The cast gives null if creature 0 is not a MainHeroController.
    void SetUp() override {
        EnterMainAt(1);
        if (engine::GameObject* heroes = engine.FindObject("Canvas/Heroes"))
            heroes->SetActive(false);
        engine.StepFrames(120);  // the hero's entry
        hero = dynamic_cast<MainHeroController*>(
            CreatureCollectionRunner::Instance()->GetOrCreateCreature(0));
        ASSERT_NE(hero, nullptr);
    }

    // Aims at the centre of the collider's bounds, so that a touch there falls on the block. The
    // block must have a Collider.
    engine::Vector2 ScreenOf(const BlockController& block) {
        const engine::Vector3 at = block.GetComponent<engine::Collider>()->bounds().center;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        return {s.x, s.y};
    }

    // The front block nearest the hero's right: the one a tap in the middle reaches first.
    BlockController& Front() {
        BlockController* best = nullptr;
        // The smallest z wins, and among equals the first in the list stays. The chunk must hold
        // at least one block, as the result is dereferenced.
        for (BlockController* b : ChunkRunner::Instance()->Blocks())
            if (best == nullptr || b->Position().z < best->Position().z) best = b;
        return *best;
    }

    // Steps before it looks, so the state held at the time of the call does not count by itself.
    // Returns the number of frames taken, starting at 1, or -1 if the state did not come within
    // the given frames; callers therefore compare with 0.
    int StepsUntil(S state, int frames) {
        for (int i = 1; i <= frames; ++i) {
            engine.Step();
            if (hero->CurrentState() == state) return i;
        }
        return -1;
    }

    MainHeroController* hero = nullptr;
};

TEST_F(MainHeroTest, HoldingABlockTheHeroWalksThereAndSwingsCriticallyAfterACriticalTap) {
    ASSERT_EQ(hero->CurrentState(), S::Idle);
    BlockController& block = Front();
    const engine::Vector2 at = ScreenOf(block);
    engine::Input::TouchDown(0, at);
    ASSERT_GT(StepsUntil(S::Move, 5), 0);
    EXPECT_EQ(hero->GetBlockFinder()->Get(), &block);
    const int walked = StepsUntil(S::Attack, 60);
    ASSERT_GT(walked, 0) << "the hero never reached the block";
    // A squared distance of 0.1 is about 0.32 units.
    EXPECT_LT((hero->transform().position() - hero->GetWantedPosition()).sqrMagnitude(), 0.1f);
    EXPECT_NEAR(hero->transform().position().z, block.Position().z - 1.4f, 0.01f);

    // The critical tap is set by hand on the damage runner of hero 0, so the test does not depend
    // on chance.
    HeroTeamRunner::Instance()->GetOrCreateHeroDamageRunner(0)->CriticalTap.Value(true);
    engine.Step();
    engine.Step();
    EXPECT_EQ(hero->CurrentState(), S::CriticalAttack);
    EXPECT_EQ(hero->StateMachine()->CurrentTrack()->animationName(), "Attack6");
    HeroTeamRunner::Instance()->GetOrCreateHeroDamageRunner(0)->CriticalTap.Value(false);

    // The finger lifts: the swing plays out without hurting anything, then the hero idles.
    engine::Input::TouchUp(0, at);
    engine.Step();
    // Read one frame after the finger lifts, so damage from the taps themselves is already in it,
    // and a later change could come only from the swing.
    const BigDouble health = ChunkRunner::Instance()->CurrentChunkHealth.Value();
    EXPECT_GT(StepsUntil(S::Idle, 120), 0);
    EXPECT_EQ(ChunkRunner::Instance()->CurrentChunkHealth.Value(), health)
        << "the hero's swings deal no damage";
}

TEST_F(MainHeroTest, WithoutATapForHalfASecondAWalkingHeroGoesIdleAfterItsMoveLoop) {
    BlockController& block = Front();
    const engine::Vector2 at = ScreenOf(block);
    engine::Input::TouchDown(0, at);
    engine.Step();
    engine::Input::TouchUp(0, at);
    ASSERT_GT(StepsUntil(S::Move, 5), 0);
    // Put 200 units back, the hero cannot reach the block in the time given. It stays in its walk,
    // and the age of the tap is what ends it.
    hero->transform().SetPosition(hero->transform().position() + engine::Vector3(0, 0, -200));
    EXPECT_GT(StepsUntil(S::Idle, 120), 30) << "not before the tap is half a second old";
    EXPECT_EQ(hero->GetBlockFinder()->Get(), nullptr);
}

// Each event is followed by a single frame, so the hero has to leave its present state at once:
// Enter is cut short by the won boss battle just as Wait is by the chapter.
TEST_F(MainHeroTest, TheEndOfAChunkMakesTheHeroWaitAndAChapterMakesItEnter) {
    ChunkRunner::Instance()->BlocksClearTriggered.OnNext(true);
    engine.Step();
    EXPECT_EQ(hero->CurrentState(), S::Wait);
    ChunkRunner::Instance()->ChapterCompleted.OnNext(true);
    engine.Step();
    EXPECT_EQ(hero->CurrentState(), S::Enter);
    CreatureCollectionRunner::Instance()->BossBattleResult.OnNext(true);
    engine.Step();
    EXPECT_EQ(hero->CurrentState(), S::Cheer);
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

class MainHeroVillainTest : public testing::CreatureSceneTest {};

TEST_F(MainHeroVillainTest, AgainstAFourBlockInTheVillainsFightTheHeroStandsSevenUnitsAway) {
    EnterMainAt(1);
    engine.StepFrames(120);
    auto* hero = dynamic_cast<MainHeroController*>(
        CreatureCollectionRunner::Instance()->GetOrCreateCreature(0));
    ASSERT_NE(hero, nullptr);
    // A 4-block at the back of the chunk, where nothing stands in front of its villain spot.
    engine::GameObject* object = engine.Resources().Instantiate(
        "Blocks/DirtCube_4x4", ChunkRunner::Instance()->ChunkOrigin() + engine::Vector3(0, 2, 40),
        engine::Quaternion::identity());
    ASSERT_NE(object, nullptr);
    auto* four = object->GetComponent<BlockController>();
    four->Init(BlockType::Dirt);
    four->OnSwipe();  // a tap on it
    // The tap makes this block the hero's target, which the wanted position is then measured from.
    ASSERT_EQ(hero->GetBlockFinder()->GetOrFind(), four);
    CreatureCollectionRunner& creatures = *CreatureCollectionRunner::Instance();
    // Both flags are needed for the villain's fight. Below, only ZeVerezBattle is cleared while
    // the boss battle stays active, so the change of distance comes from that flag alone.
    creatures.ZeVerezBattle.Value(true);
    creatures.BossBattleActive.Value(true);
    const engine::Vector3 p = hero->GetWantedPosition();
    EXPECT_NEAR(p.x, four->Position().x - 0.8f, 1e-4f);
    EXPECT_NEAR(p.z, four->Position().z - 7.0f, 1e-4f);
    creatures.ZeVerezBattle.Value(false);
    EXPECT_GT(hero->GetWantedPosition().z, four->Position().z - 2.0f)
        << "outside the villain's fight the hero goes right up to it";
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

class MainHeroSkinTest : public testing::CreatureSceneTest {};

TEST_F(MainHeroSkinTest, TheGoldenHammerGildsTheHeroOneFrameLaterAndItsEndUndoesIt) {
    EnterMainAt(0);
    HammerTimeRunner* hammer = HammerTimeRunner::Instance();
    ASSERT_NE(hammer, nullptr);
    auto* hero = CreatureCollectionRunner::Instance()->GetOrCreateCreature(0);
    ASSERT_NE(hero, nullptr);
    // This copy shares its value with the player's record: setting it here switches the hammer on
    // and off.
    rx::ReactiveProperty<std::int64_t> elapsed = PlayerData::Instance().HammerTimeElapsedTime;
    elapsed.Value(std::int64_t{1} << 50);  // long over
    engine.StepFrames(2);
    ASSERT_FALSE(hammer->Active.Value());
    EXPECT_EQ(hero->Animation()->skeleton().skin(), "Common");

    elapsed.Value(0);
    // Active follows the elapsed time within the setter, while the skin waits for the next frame.
    // The same delay holds when the hammer ends.
    ASSERT_TRUE(hammer->Active.Value()) << "a fresh golden hammer";
    EXPECT_EQ(hero->Animation()->skeleton().skin(), "Common") << "not in the same frame";
    engine.Step();
    EXPECT_EQ(hero->Animation()->skeleton().skin(), "Gold");

    elapsed.Value(std::int64_t{1} << 50);
    EXPECT_EQ(hero->Animation()->skeleton().skin(), "Gold");
    engine.Step();
    EXPECT_EQ(hero->Animation()->skeleton().skin(), "Common");
}

}  // namespace
}  // namespace delve
