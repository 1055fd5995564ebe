// The tutorial chain: the current goal, the goal shown 3 s later, and the step advancing on it.

#include "economy/goals/TutorialGoalCollectionRunner.h"

#include <gtest/gtest.h>

#include "economy/goals/PlayerGoalCollectionRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

class TutorialGoalCollectionRunnerTest : public testing::EconomyTest {
protected:
    TutorialGoalCollectionRunnerTest() {
        FundRunner::Construct();
        Table("tutorial_goals",
              "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
              "Star5\n"
              "T.Welcome\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "T.Taps\t\t\tTapBlocks\t\t0\t10\t20\t-1\t-1\t-1\n"
              "T.Skip\t\t\tSkip\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "T.Chests\t\t\tOpenChests\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "T.Done\t\t\tNever\t\t0\t1\t-1\t-1\t-1\t-1\n");
        Table("goal_rewards", "Stars\tGemReward\n1\t5\n");
        Data().TutorialStep.Value(0);
    }
    // Lets game time pass.
    void Wait(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        engine.StepFrames(frames, 1.0 / 60.0);
    }
    static int Step() { return Data().TutorialStep.Value(); }
};

TEST_F(TutorialGoalCollectionRunnerTest, TheChainAdvancesOnEachGoalAndTheShownGoalFollowsLater) {
    auto& tutorial = TutorialGoalCollectionRunner::Construct();
    tutorial.PostInit();
    // The rows the screens show have their runners from the start; Skip and Never wait.
    EXPECT_EQ(tutorial.TutorialGoalRunners.size(), 3u);
    ASSERT_NE(tutorial.CurrentGoal.Value(), nullptr);
    EXPECT_EQ(tutorial.CurrentGoal.Value()->GoalConfig.ID, "T.Welcome");
    EXPECT_EQ(tutorial.DelayedCurrentGoal.Value(), nullptr);
    Wait(3.1);
    ASSERT_NE(tutorial.DelayedCurrentGoal.Value(), nullptr);
    EXPECT_EQ(tutorial.DelayedCurrentGoal.Value()->GoalConfig.ID, "T.Welcome");

    auto& claims = PlayerGoalClaimRunner::Construct();
    EXPECT_FALSE(claims.ClaimAvailable.Value());
    tutorial.CurrentGoal.Value()->GoalAction->Complete();  // the screen's "next"
    EXPECT_TRUE(claims.ClaimAvailable.Value());            // a tutorial star to claim
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(tutorial.CurrentGoal.Value()->GoalConfig.ID, "T.Taps");
    Wait(1.0);
    EXPECT_EQ(tutorial.DelayedCurrentGoal.Value()->GoalConfig.ID, "T.Welcome");
    Wait(2.1);
    EXPECT_EQ(tutorial.DelayedCurrentGoal.Value()->GoalConfig.ID, "T.Taps");

    Data().LifetimeBlocksTaps.Value(20);  // both stars reached, one shown as completed
    EXPECT_EQ(Step(), 2);
    tutorial.DelayedCurrentGoal.Value()->Claim({});  // the second star completes
    EXPECT_EQ(Step(), 2);                            // then Skip passes by itself once shown
    EXPECT_FALSE(tutorial.TutorialsDone.Value());
    Wait(3.1);
    EXPECT_EQ(Step(), 3);
    Data().LifetimeAllOpenedChests.Value(5);  // already reached when it is shown
    Wait(3.1);
    EXPECT_EQ(Step(), 4);
    EXPECT_TRUE(tutorial.TutorialsDone.Value());
    Wait(10.0);
    EXPECT_EQ(Step(), 4);  // the last goal never completes
    EXPECT_EQ(tutorial.CurrentGoal.Value()->GoalConfig.ID, "T.Done");
}

TEST_F(TutorialGoalCollectionRunnerTest, StepsOutsideTheRowsMeanTheLastRow) {
    Data().TutorialStep.Value(40);
    auto& tutorial = TutorialGoalCollectionRunner::Construct();
    EXPECT_EQ(tutorial.CurrentGoal.Value()->GoalConfig.ID, "T.Done");
    EXPECT_TRUE(tutorial.TutorialsDone.Value());
    EXPECT_EQ(tutorial.GetOrCreatePlayerGoalRunner(-1), tutorial.CurrentGoal.Value());
    EXPECT_EQ(tutorial.GetOrCreatePlayerGoalRunner(2), tutorial.GetOrCreatePlayerGoalRunner(2));
    EXPECT_EQ(tutorial.GetOrCreatePlayerGoalRunner(2)->GoalConfig.ID, "T.Skip");

    Data().TutorialStep.Value(0);
    tutorial.SkipAllTutorials();
    EXPECT_EQ(Step(), 4);
}

}  // namespace
}  // namespace delve
