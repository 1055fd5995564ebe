// The boss block: it takes damage only while the fight is on, breaks at once after a win, shows
// its failure for 3 s after a loss, and counts in the chunk hub's register while it stands.
#include "world/boss/BossBlockController.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/world/boss/BossTesting.h"
#include "world/boss/BossBattleRunner.h"

namespace delve {
namespace {

class BossBlockTest : public testing::BossTest {
protected:
    // Keeps the placed block's animator for Triggers, which dereferences it, so a test must call
    // Place first. Placing another block moves the counting to that one.
    BossBlockController& Place(int others) {
        BossBlockController& block = PlaceBoss(others, true);
        animator = block.gameObject().GetComponent<engine::Animator>();
        return block;
    }
    [[nodiscard]] int Triggers(const char* name) const {
        return animator->CountCalls(engine::AnimatorCall::Kind::SetTrigger, name);
    }
    engine::Animator* animator = nullptr;
};

TEST_F(BossBlockTest, DamageCountsOnlyWhileTheFightIsOn) {
    BossBattleRunner& fight = StartFight();
    BossBlockController& block = Place(2);
    EXPECT_EQ(chunks->BossBlock.Value(), &block);
    EXPECT_EQ(chunks->AllBlockAmount.Value(), 3);
    EXPECT_EQ(block.ApproximateSize(), 4);

    // Refused damage has two signs, unchanged hit points and no Hit trigger. The block must not
    // play a hit the fight did not accept.
    const BigDouble before = fight.BossCurrentHP.Value();
    block.CauseDamage(BigDouble(10.0));
    EXPECT_EQ(fight.BossCurrentHP.Value(), before) << "the prelude refuses damage";
    EXPECT_EQ(Triggers("Hit"), 0);

    ClearOrdinaryBlocks();
    block.CauseDamage(BigDouble(25.0));
    EXPECT_EQ(fight.BossCurrentHP.Value(), BigDouble(75.0));
    EXPECT_EQ(Triggers("Hit"), 1);

    fight.PauseBossBattle();
    block.CauseDamage(BigDouble(25.0));
    EXPECT_EQ(fight.BossCurrentHP.Value(), BigDouble(75.0)) << "the villain's pause refuses it";
    fight.UnpauseBossBattle();

    // 100 - 25 leaves 75, because the hit during the pause took nothing. The block must be
    // inactive straight after this call, with no frame stepped between.
    block.CauseDamage(BigDouble(75.0));
    EXPECT_FALSE(block.gameObject().activeSelf()) << "a beaten boss breaks at once";
    EXPECT_EQ(chunks->BossBlock.Value(), nullptr);
    EXPECT_EQ(chunks->AllBlockAmount.Value(), 0);
    EXPECT_FALSE(fight.BossBattleActive.Value());
    EXPECT_EQ(Started("Boss_Destroy"), 0) << "this block names no break sound";
}

TEST_F(BossBlockTest, ALostBossShowsItsFailureForThreeSecondsBeforeItLeaves) {
    BossBattleRunner& fight = StartFight();
    BossBlockController& block = Place(1);
    ClearOrdinaryBlocks();
    fight.LoseBossBattle();
    EXPECT_EQ(Triggers("Failed"), 1);
    block.CauseDamage(BigDouble(10.0));
    EXPECT_EQ(Triggers("Hit"), 0) << "damage after the timeout is lost";
    // 170 frames are about 2.83 s, and the 20 below bring the total to about 3.17 s. The two
    // checks thus enclose the 3 s display without depending on the exact frame.
    engine.StepFrames(170, 1.0 / 60.0);
    EXPECT_TRUE(block.gameObject().activeSelf());
    EXPECT_TRUE(fight.BossFailedActive.Value());
    engine.StepFrames(20, 1.0 / 60.0);
    EXPECT_FALSE(block.gameObject().activeSelf());
    EXPECT_FALSE(fight.BossLevelActive.Value());
    EXPECT_TRUE(fight.TryBossAvailable.Value()) << "the owed boss may be fought again";
}

TEST_F(BossBlockTest, AReusedBlockListensOnlyToTheFightItWasPlacedFor) {
    BossBattleRunner& fight = StartFight();
    BossBlockController& block = Place(1);
    ClearOrdinaryBlocks();
    fight.LoseBossBattle();
    // 200 frames are about 3.33 s, enough for the lost boss to leave. The assertion after it
    // guards the rest of the test, which needs a block that is ready for reuse.
    engine.StepFrames(200, 1.0 / 60.0);
    ASSERT_FALSE(block.gameObject().activeSelf());
    // Drops the first fight's triggers, so the counts at the end cover the second placement alone.
    animator->ClearCalls();

    // The pool enables the same object for the next boss; only its new Init listens.
    block.gameObject().SetActive(true);
    block.Init();
    // Reuse bypasses PlaceBoss, so the count is set by hand to the boss and one ordinary block.
    // The fall to 1 then starts the fight.
    chunks->AllBlockAmount.Value(2);
    ClearOrdinaryBlocks();
    ASSERT_TRUE(fight.BossBattleActive.Value());
    block.CauseDamage(fight.BossFullHP.Value());
    EXPECT_FALSE(block.gameObject().activeSelf());
    // The second fight is won, so a Failed trigger here could not come from its own result. A
    // single Init shows that the block was set up once for it.
    EXPECT_EQ(Triggers("Failed"), 0);
    EXPECT_EQ(Triggers("Init"), 1);
}

}  // namespace
}  // namespace delve
