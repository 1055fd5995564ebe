/*
 * Captures a companion in jelly during a boss battle and checks what frees it: the fifteenth tap
 * or the end of the battle, but not damage. SetUp binds a recorder as the block-tap handler,
 * captures the companion, and takes the jelly and its animator from the trapped cube. Taps go
 * straight to the jelly, which holds the tap count itself, so the count outlasts a capture that
 * ends early.
 */
#include "world/creatures/JellyTrapController.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/world/creatures/CreatureSceneTesting.h"
#include "world/creatures/CreatureController.h"

namespace delve {
namespace {

// Companion 1 captured during a boss battle, with the taps on its jelly counted as block taps.
class JellyTrapTest : public testing::CreatureSceneTest {
protected:
    void SetUp() override {
        EnterMainAt(0);
        creatures = CreatureCollectionRunner::Instance();
        companion = dynamic_cast<CreatureController*>(creatures->GetOrCreateCreature(1));
        ASSERT_NE(companion, nullptr);
        CreatureCollectionRunner::Inputs inputs;
        inputs.BlockSwipe = [this](IBlock& block) { swiped.push_back(&block); };
        creatures->Bind(inputs);
        engine.StepFrames(120);
        Capture();
        jelly = companion->m_trappedCube->GetComponent<JellyTrapController>();
        ASSERT_NE(jelly, nullptr);
        animator = companion->m_trappedCube->GetComponent<engine::Animator>();
    }

    void Capture() {
        // The battle flag goes up before the freeze, and the state is checked after one more
        // frame. A test can call this again for a second capture once the first has ended.
        creatures->BossBattleActive.Value(true);
        companion->Freeze();
        engine.Step();
        ASSERT_EQ(companion->CurrentState(), CreatureStateEnum::Captured);
    }

    void Taps(int n) {
        // All n taps land before the single frame, so the state checked afterwards is the one
        // after the last tap.
        for (int i = 0; i < n; ++i) jelly->OnSwipe();
        engine.Step();
    }

    // The count runs on over the whole test, which is why it still reads 14 after the fifteenth
    // tap.
    [[nodiscard]] int GetHits() const {
        return animator->CountCalls(engine::AnimatorCall::Kind::SetTrigger, "GetHit");
    }

    CreatureCollectionRunner* creatures = nullptr;
    CreatureController* companion = nullptr;
    JellyTrapController* jelly = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<IBlock*> swiped;
};

TEST_F(JellyTrapTest, TheFifteenthTapBreaksTheJellyAndEveryTapCountsAsABlockTap) {
    Taps(14);
    EXPECT_EQ(GetHits(), 14);
    EXPECT_EQ(companion->CurrentState(), CreatureStateEnum::Captured);
    Taps(1);
    EXPECT_EQ(GetHits(), 14) << "the breaking tap plays no hit";
    EXPECT_EQ(companion->CurrentState(), CreatureStateEnum::Idle);
    EXPECT_FALSE(companion->m_trappedCube->activeSelf());
    EXPECT_EQ(jelly->swipesMade, 0);
    EXPECT_EQ(swiped.size(), 15u);
    EXPECT_EQ(swiped.front(), static_cast<IBlock*>(jelly));
}

TEST_F(JellyTrapTest, DamageDoesNothingToTheJelly) {
    jelly->CauseDamage(BigDouble(1e30));
    engine.Step();
    EXPECT_EQ(companion->CurrentState(), CreatureStateEnum::Captured);
    EXPECT_TRUE(jelly->IsActive());
    EXPECT_EQ(jelly->swipesMade, 0);
}

TEST_F(JellyTrapTest, TheEndOfTheBattleFreesTheCompanionAndKeepsTheTapsForTheNextCapture) {
    Taps(10);
    creatures->BossBattleActive.Value(false);
    engine.Step();
    EXPECT_EQ(companion->CurrentState(), CreatureStateEnum::Idle);
    EXPECT_FALSE(companion->m_trappedCube->activeSelf());
    EXPECT_EQ(jelly->swipesMade, 10);

    // Ten taps are left over from the first capture: four more make 14 and the jelly holds, the
    // next makes 15 and breaks it.
    Capture();
    Taps(4);
    EXPECT_EQ(companion->CurrentState(), CreatureStateEnum::Captured);
    Taps(1);
    EXPECT_EQ(companion->CurrentState(), CreatureStateEnum::Idle) << "only the remaining taps";
}

}  // namespace
}  // namespace delve
