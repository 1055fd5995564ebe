/*
 * Plays companions in the real main scene and checks that they enter, find blocks, move, attack,
 * shoot, get captured and clear chunks without a tap. The short tests take one companion, put it
 * into a chosen state and step a few frames; the long ones only let time run and look at chunk
 * progress, pool sizes and the error log. State requests take effect when the engine steps, so
 * most checks follow at least one step. Times are counted at 60 steps to the second.
 */
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossSuccessRunner.h"
#include "world/creatures/CreatureController.h"

#include <gtest/gtest.h>

#include "core/helpers/EntityPoolManager.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "scenes/feedback/FeedbackTemplates.h"
#include "tests/world/creatures/CreatureSceneTesting.h"
#include "world/blocks/BlockController.h"
#include "world/camera/CameraMoveRunner.h"
#include "world/creatures/AnimationStateMachine.h"
#include "world/creatures/IBlockFinder.h"
#include "world/creatures/ProjectileController.h"

namespace delve {
namespace {

class CompanionSceneTest : public testing::CreatureSceneTest {};

TEST_F(CompanionSceneTest, CompanionsClearAGeneratedChunkWithoutATap) {
    EnterMainAt(25);
    ChunkRunner& chunks = *ChunkRunner::Instance();
    ASSERT_FALSE(chunks.Blocks().empty());
    ASSERT_GT(FoundHeroes(), 1);
    // Entering the scene has already made every found hero; nothing here asked for them.
    EXPECT_EQ(CreatureCollectionRunner::Instance()->Count(), FoundHeroes());
    const BigDouble full = chunks.CurrentChunkHealth.Value();
    engine.StepFrames(60 * 5);
    EXPECT_LT(chunks.CurrentChunkHealth.Value(), full) << "five seconds of companions hurt nothing";
    // Runs for at most ten minutes and looks at the chunk once a second, so the exact check for 26
    // comes within a second of the change.
    for (int second = 0; second < 600 && PlayerData::Instance().MainChunk.Value() == 25; ++second)
        engine.StepFrames(60);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 26) << "the companions never cleared it";
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

class CompanionTest : public testing::CreatureSceneTest {
protected:
    // Also creates any missing companion with a lower index, as the collection fills up in order.
    CreatureController& Companion(int hero) {
        auto* c = dynamic_cast<CreatureController*>(
            CreatureCollectionRunner::Instance()->GetOrCreateCreature(hero));
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // Steps until the companion has finished entering (at most 5 s).
    void UntilEntered(CreatureController& c) {
        for (int i = 0; i < 300 && c.CurrentState() == CreatureStateEnum::Enter; ++i) engine.Step();
        // One more step, so that the state after Enter has run before the test goes on.
        engine.Step();
    }
};

TEST_F(CompanionTest, EachTierSetsTheSpeedAndTheOverlayPose) {
    EnterMainAt(0);
    CreatureController& c = Companion(1);
    HeroRunner& hero = *HeroTeamRunner::Instance()->GetOrCreateHeroRunner(1);
    struct Case {
        int tier;
        float speed;
        const char* pose;
    };
    // Tiers 0 and 1 share the lowest speed and pose, and tier 7 keeps the values of tier 4, so the
    // top entry holds for everything above it that is tried here.
    const Case cases[] = {{0, 15, "Level0"}, {1, 15, "Level0"}, {2, 30, "Level1"},
                          {3, 50, "Level2"}, {4, 80, "Level3"}, {7, 80, "Level3"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tier);
        // Speed and overlay are read right after this with no step between, so the companion must
        // react to the change itself.
        hero.Tier.Value(k.tier);
        EXPECT_EQ(c.Speed, k.speed);
        ASSERT_NE(c.StateMachine()->OverrideTrack(), nullptr);
        EXPECT_EQ(c.StateMachine()->OverrideTrack()->animationName(), k.pose);
        EXPECT_TRUE(c.StateMachine()->OverrideTrack()->loop());
    }
}

TEST_F(CompanionTest, ACapturedCompanionStaysInItsJellyThroughCameraMovesUntilFreed) {
    EnterMainAt(0);
    CreatureCollectionRunner& creatures = *CreatureCollectionRunner::Instance();
    CreatureController& c = Companion(1);
    UntilEntered(c);
    std::vector<int> freed;
    const rx::Disposable watch =
        creatures.UnfrozenCompanionIndex.Subscribe([&freed](int i) { freed.push_back(i); });
    // The battle has to be active first, because it is the change back to false that frees the
    // companion further down.
    creatures.BossBattleActive.Value(true);

    c.Freeze();
    engine.Step();
    EXPECT_EQ(c.CurrentState(), CreatureStateEnum::Captured);
    ASSERT_TRUE(c.m_trappedCube);
    EXPECT_TRUE(c.m_trappedCube->activeSelf());
    EXPECT_TRUE(c.Animation()->skeleton().flipX());
    // A camera move that starts and ends would otherwise send companions through their entry
    // again.
    CameraMoveRunner::Instance()->IsCameraMoving.Value(true);
    CameraMoveRunner::Instance()->IsCameraMoving.Value(false);
    engine.StepFrames(2);
    EXPECT_EQ(c.CurrentState(), CreatureStateEnum::Captured) << "no re-entry while captured";

    creatures.BossBattleActive.Value(false);  // the battle ends: the jelly lets go
    engine.Step();
    EXPECT_EQ(c.CurrentState(), CreatureStateEnum::Idle);
    EXPECT_FALSE(c.m_trappedCube->activeSelf());
    // The exact list shows that the index was published once, and for this companion alone.
    EXPECT_EQ(freed, std::vector<int>{1});
    // Ends the subscription while the local list it writes to is still in scope.
    watch.Dispose();
}

TEST_F(CompanionTest, ATargetThatIsDisabledOrDestroyedIsDroppedAndAnotherFound) {
    EnterMainAt(25);
    CreatureController& c = Companion(1);
    IBlockFinder& finder = *c.GetBlockFinder();
    IBlock* first = finder.GetOrFind();
    ASSERT_NE(first, nullptr);
    // Get only reports the target already held, while GetOrFind searches when there is none. The
    // test relies on this to see a target dropped before another replaces it.
    EXPECT_EQ(finder.Get(), first);
    // IBlock is a plain interface, so the cast to Component is the way to its game object.
    dynamic_cast<engine::Component*>(first)->gameObject().SetActive(false);
    EXPECT_EQ(finder.Get(), nullptr);
    IBlock* second = finder.GetOrFind();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // After this the pointer second dangles. The finder has to detect that its target is gone
    // without calling into it.
    engine::Object::DestroyImmediate(dynamic_cast<engine::Component*>(second)->gameObject());
    EXPECT_EQ(finder.Get(), nullptr) << "a destroyed block is never called";
    EXPECT_NE(finder.GetOrFind(), nullptr);
}

TEST_F(CompanionTest, AMeleeCompanionNextToItsSpotSnapsOntoItAndAttacksAfterTheMoveLoop) {
    EnterMainAt(25);
    CreatureController& c = Companion(1);
    UntilEntered(c);
    ASSERT_NE(c.GetBlockFinder()->GetOrFind(), nullptr);
    // Forces the Move state, so the test does not depend on when the companion would set off by
    // itself.
    c.StateMachine()->SetNextState(ToIndex(CreatureStateEnum::Move));
    engine.Step();
    ASSERT_EQ(c.CurrentState(), CreatureStateEnum::Move);
    const engine::Vector3 wanted = c.GetWantedPosition();
    // 0.05 off the spot is near enough to be snapped: a single step must then land exactly on the
    // wanted position, not just closer to it.
    c.transform().SetPosition(wanted + engine::Vector3(0.05f, 0, 0));
    engine.Step();
    EXPECT_EQ(c.transform().position(), c.GetWantedPosition());
    EXPECT_EQ(c.CurrentState(), CreatureStateEnum::Move) << "the move loop plays out first";
    // Waits up to 120 steps, or 2 s, for the running move loop to end.
    for (int i = 0; i < 120 && c.CurrentState() == CreatureStateEnum::Move; ++i) engine.Step();
    EXPECT_EQ(c.CurrentState(), CreatureStateEnum::Attack);
}

TEST_F(CompanionTest, ARangedCompanionShootsOnlyAtATarget) {
    EnterMainAt(0);
    CreatureController& ranged = Companion(2);
    ASSERT_TRUE(ranged.Ranged());
    UntilEntered(ranged);
    // Puts the companion into Attack by hand; with no block to aim at it would have no reason to
    // go there. Three seconds then have to pass without a projectile.
    ranged.StateMachine()->SetNextState(ToIndex(CreatureStateEnum::Attack));
    engine.StepFrames(180);
    EXPECT_TRUE(engine.FindObjectsOfType<ProjectileController>(true).empty())
        << "no target in the base camp, no shot";
}

TEST_F(CompanionTest, ARangedCompanionsShotsFlyToTheTargetAndHurtTheChunk) {
    EnterMainAt(25);
    HeroTeamRunner& team = *HeroTeamRunner::Instance();
    // Level 0 takes the other companions out of the fight, so hero 2 is the only companion left to
    // hurt the chunk. Hero 0 keeps its level.
    for (int h = 1; h < HeroTeamRunner::NumHeroes(); ++h)
        if (h != 2) team.GetOrCreateHeroRunner(h)->Level.Value(0);  // only the ranged one
    CreatureController& ranged = Companion(2);
    const BigDouble full = ChunkRunner::Instance()->CurrentChunkHealth.Value();
    bool flew = false;
    for (int i = 0; i < 600; ++i) {
        engine.Step();
        // Looks at every frame of the 10 s and remembers any hit, since a shot is only in flight
        // for part of the time.
        for (const ProjectileController* p : engine.FindObjectsOfType<ProjectileController>())
            flew = flew || p->InFlight();
    }
    EXPECT_TRUE(flew);
    EXPECT_LT(ChunkRunner::Instance()->CurrentChunkHealth.Value(), full);
    EXPECT_TRUE(ranged.Ranged());
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

// Ten minutes of play with the whole team out, levelled to clear a chunk in a few seconds:
// chunks come and go, the camera moves, everyone re-enters, and the pools stay small.
TEST_F(CompanionSceneTest, TenMinutesWithEveryCompanionClearChunkAfterChunkWithBoundedPools) {
    // Starts before the scene is entered, so errors logged while it loads count as well.
    io::LogCapture log;
    EnterMainAt(950);
    CreatureCollectionRunner& creatures = *CreatureCollectionRunner::Instance();
    ASSERT_EQ(creatures.Count(), HeroTeamRunner::NumHeroes());
    HeroTeamRunner& team = *HeroTeamRunner::Instance();
    for (int h = 1; h < HeroTeamRunner::NumHeroes(); ++h)
        team.GetOrCreateHeroRunner(h)->Level.Value(600);
    // Read after the setup, so progress is measured from the chunk actually reached and not from
    // the 950 asked for.
    const int first = PlayerData::Instance().MainChunk.Value();
    // Nobody taps; the player only collects what a beaten boss leaves and fights a lost one
    // again, as the run moves on only once its panel is closed.
    const auto press = [this](const char* path) {
        engine::GameObject* button = engine.FindObject(path);
        // A button may not exist or may sit in a hidden panel. Checking the whole hierarchy keeps
        // a press from reaching a panel that is not on screen.
        if (button != nullptr && button->activeInHierarchy())
            button->GetComponent<ui::Button>()->Press();
    };
    // 600 rounds of 60 steps are 36000 frames. Panels are looked at once a round, so an open one
    // holds up the run for about a second at most.
    for (int second = 0; second < 600; ++second) {
        engine.StepFrames(60);
        press("Canvas/BossSuccess/BossRewardPanel/Collect");
        press("Canvas/BossSuccess/FreedCompanionPanel/AddToTeam");
        press("Canvas/BossFightAgain/FightAgain");
    }
    // About a chunk every 20 to 40 s, boss fights (some lost and fought again) and their panels
    // included.
    EXPECT_GT(PlayerData::Instance().MainChunk.Value(), first + 5);
    EXPECT_EQ(creatures.Count(), HeroTeamRunner::NumHeroes());
    for (int h = 0; h < creatures.Count(); ++h)
        EXPECT_NE(creatures.GetOrCreateCreature(h), nullptr);
    EntityPoolManager& pools = *EntityPoolManager::Instance();
    EXPECT_LT(pools.PoolSize(CreatureController::kProjectilePath), 200u);
    // At most one block particle a frame, each back in its pool within a second: a pool that
    // kept them would hold tens of thousands by now.
    EXPECT_LT(pools.PoolSize(scenes::kBlockHitParticle), 100u);
    EXPECT_LT(pools.PoolSize(scenes::kBlockBreakParticle), 100u);
    // The message after the check is only built when it fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Messages(io::LogLevel::Error).empty())
        << log.Messages(io::LogLevel::Error).front();
}

}  // namespace
}  // namespace delve
