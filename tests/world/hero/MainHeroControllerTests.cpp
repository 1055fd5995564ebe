#include "world/hero/MainHeroController.h"

#include <gtest/gtest.h>

#include "economy/heroes/HeroDamageRunner.h"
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
    void SetUp() override {
        EnterMainAt(1);
        if (engine::GameObject* heroes = engine.FindObject("Canvas/Heroes"))
            heroes->SetActive(false);
        engine.StepFrames(120);  // the hero's entry
        hero = dynamic_cast<MainHeroController*>(
            CreatureCollectionRunner::Instance()->GetOrCreateCreature(0));
        ASSERT_NE(hero, nullptr);
    }

    engine::Vector2 ScreenOf(const BlockController& block) {
        const engine::Vector3 at = block.GetComponent<engine::Collider>()->bounds().center;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        return {s.x, s.y};
    }

    // The front block nearest the hero's right: the one a tap in the middle reaches first.
    BlockController& Front() {
        BlockController* best = nullptr;
        for (BlockController* b : ChunkRunner::Instance()->Blocks())
            if (best == nullptr || b->Position().z < best->Position().z) best = b;
        return *best;
    }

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
    EXPECT_LT((hero->transform().position() - hero->GetWantedPosition()).sqrMagnitude(), 0.1f);
    EXPECT_NEAR(hero->transform().position().z, block.Position().z - 1.4f, 0.01f);

    HeroTeamRunner::Instance()->GetOrCreateHeroDamageRunner(0)->CriticalTap.Value(true);
    engine.Step();
    engine.Step();
    EXPECT_EQ(hero->CurrentState(), S::CriticalAttack);
    EXPECT_EQ(hero->StateMachine()->CurrentTrack()->animationName(), "Attack6");
    HeroTeamRunner::Instance()->GetOrCreateHeroDamageRunner(0)->CriticalTap.Value(false);

    // The finger lifts: the swing plays out without hurting anything, then the hero idles.
    engine::Input::TouchUp(0, at);
    engine.Step();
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
    hero->transform().SetPosition(hero->transform().position() + engine::Vector3(0, 0, -200));
    EXPECT_GT(StepsUntil(S::Idle, 120), 30) << "not before the tap is half a second old";
    EXPECT_EQ(hero->GetBlockFinder()->Get(), nullptr);
}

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
