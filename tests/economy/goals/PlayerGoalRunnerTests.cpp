// One goal's unlock, claimable stars, texts and claims.

#include "economy/goals/PlayerGoalRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/registries/BindingManager.h"
#include "economy/common/ScreenCalls.h"
#include "economy/wallet/FundRunner.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/world/flyins/FlyInTesting.h"

namespace delve {
namespace {

// Checks one goal runner against live player data: when it unlocks, how many stars can be claimed
// and what each claim pays. A test sets the saved values, builds a runner from a tutorial row and
// then reads its reactive properties, which follow later changes to the data. Row 0 earns its star
// through Complete, while row 1 earns stars from the lifetime tap count. Both rows are unlocked at
// the tutorial step the fixture sets, and gems start at zero so balances equal payments.
class PlayerGoalRunnerTest : public testing::EconomyTest {
protected:
    PlayerGoalRunnerTest() : wallet(FundRunner::Construct()) {
        Table("tutorial_goals",
              "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
              "Star5\n"
              "Tutorial.Welcome\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "Tutorial.Taps\t\t\tTapBlocks\t\t0\t10\t20\t30\t40\t-1\n");
        Table("goal_rewards", "Stars\tGemReward\n1\t5\n2\t10\n");
        Data().TutorialStep.Value(1);
        Data().Gems.Value(0);
    }
    // Returns the row by value, so a runner's source row does not depend on the table staying
    // loaded when a test replaces it.
    static PlayerGoalConfig Row(int index) {
        return (*Economies::Instance().TutorialGoals())[static_cast<std::size_t>(index)];
    }
    FundRunner& wallet;
};

TEST_F(PlayerGoalRunnerTest, ClaimsPayTheRewardRowsInTurnAndTheLastOneAfter) {
    // 35 taps reach the thresholds 10, 20 and 30 but not 40, which gives three stars to claim.
    Data().LifetimeBlocksTaps.Value(35);
    PlayerGoalRunner runner(Row(1));
    EXPECT_TRUE(runner.Unlocked.Value());
    // The reward table has rows for one and two stars only, so the third claim repeats the second
    // row: 5 + 10 + 10 = 25.
    const int expected[] = {5, 10, 10};
    int paid = 0;
    for (const int gems : expected) {
        ASSERT_TRUE(runner.ClaimAvailable.Value());
        EXPECT_EQ(runner.GemReward.Value(), gems);
        runner.Claim({});
        paid += gems;
        EXPECT_EQ(Data().Gems.Value(), paid);
    }
    EXPECT_EQ(runner.GoalState->ClaimedStars.Value(), 3);
    EXPECT_FALSE(runner.ClaimAvailable.Value());  // the fourth star is not reached
    runner.Claim({});
    EXPECT_EQ(Data().Gems.Value(), paid);
    EXPECT_EQ(runner.GoalState->ClaimedStars.Value(), 3);
    EXPECT_EQ(runner.ProgressText.Value(), "35/40");
    EXPECT_FALSE(runner.FullyCompleted.Value());
}

TEST_F(PlayerGoalRunnerTest, AClaimSendsAGemToTheCounterForEveryGemItPays) {
    engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    BindingManager::Construct();
    testing::FlyInCounter gems(engine.Resources(), "UIGemsTarget");
    BindingManager::Instance()->UIGemsTarget = gems.target;
    Data().LifetimeBlocksTaps.Value(35);
    PlayerGoalRunner runner(Row(1));
    runner.Claim({100, 50, 0});
    EXPECT_EQ(gems.Flying(), 5) << "the first row's five gems";
    runner.Claim({100, 50, 0});
    EXPECT_EQ(gems.Flying(), 15) << "and the second row's ten";
    runner.Claim({100, 50, 0});
    runner.Claim({100, 50, 0});  // nothing left to claim: no gem flies
    EXPECT_EQ(gems.Flying(), 25);
    // The manager still points at the target of this test's local counter, so it is released while
    // that counter exists.
    BindingManager::Release();
}

TEST_F(PlayerGoalRunnerTest, EachNewStarAndNotTheSavedOnesAsksForTheGoalsNotice) {
    std::vector<const PlayerGoalRunner*> notices;
    ScreenCalls::GoalCompleted = [&notices](PlayerGoalRunner& goal) { notices.push_back(&goal); };
    // 15 lies between the thresholds 10 and 20, so the runner starts with one star already earned,
    // and building it must not raise a notice.
    Data().LifetimeBlocksTaps.Value(15);  // a star of the taps goal is already saved
    PlayerGoalRunner taps(Row(1));
    ASSERT_EQ(taps.CompletedStars.Value(), 1);
    PlayerGoalRunner welcome(Row(0));
    EXPECT_TRUE(notices.empty());
    welcome.GoalAction->Complete();  // the player read the welcome
    EXPECT_EQ(notices, (std::vector<const PlayerGoalRunner*>{&welcome}));
    // The hook is static and its lambda refers to the local vector, so it must be cleared before
    // the vector goes out of scope.
    ScreenCalls::GoalCompleted = nullptr;
}

TEST_F(PlayerGoalRunnerTest, ALockedGoalShowsItsStarButPaysNothing) {
    Data().LifetimeBlocksTaps.Value(15);
    // Step 0 has not yet reached row 1, so the goal is locked although its first star is earned.
    Data().TutorialStep.Value(0);
    PlayerGoalRunner runner(Row(1));
    EXPECT_EQ(runner.CompletedStars.Value(), 1);
    EXPECT_FALSE(runner.ClaimAvailable.Value());
    runner.Claim({});
    EXPECT_EQ(Data().Gems.Value(), 0);
    // Moving the step alone makes the earned star claimable on the same runner, with no new taps.
    Data().TutorialStep.Value(1);
    EXPECT_TRUE(runner.ClaimAvailable.Value());
}

TEST_F(PlayerGoalRunnerTest, AGoalTheTablesNoLongerHoldPaysNothing) {
    PlayerGoalRunner runner(Row(0));
    runner.GoalAction->Complete();
    ASSERT_TRUE(runner.ClaimAvailable.Value());
    // The table is swapped after the runner was built and its star became claimable, so the claim
    // itself has to notice that the row is gone. It then pays nothing, leaves the star unclaimed
    // and logs the goal's id.
    Table("tutorial_goals",
          "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
          "Star5\n"
          "Tutorial.Other\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n");
    io::LogCapture log;
    runner.Claim({});
    EXPECT_EQ(Data().Gems.Value(), 0);
    EXPECT_EQ(runner.GoalState->ClaimedStars.Value(), 0);
    EXPECT_TRUE(log.Contains("Tutorial.Welcome"));
}

TEST_F(PlayerGoalRunnerTest, AStarIsClaimedOnceEvenWhenThePaymentClaimsAgain) {
    PlayerGoalRunner runner(Row(0));
    runner.GoalAction->Complete();
    // Skip(1) drops the balance delivered on subscribing, so the nested claim runs only when gems
    // change, which is in the middle of the outer claim. The star must therefore be marked as
    // claimed before the gems are paid; otherwise the nested call would find it still open and pay
    // again.
    auto again = Data().Gems.AsObservable().Skip(1).Subscribe([&runner](int) { runner.Claim({}); });
    runner.Claim({});
    // The lambda refers to the local runner, so the subscription ends before the runner does.
    again.Dispose();
    EXPECT_EQ(Data().Gems.Value(), 5);
    EXPECT_EQ(runner.GoalState->ClaimedStars.Value(), 1);
    EXPECT_TRUE(runner.FullyCompleted.Value());
}

}  // namespace
}  // namespace delve
