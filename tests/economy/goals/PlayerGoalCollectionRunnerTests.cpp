// The player goals of a scene, news of unlocked goals and whether any star can be claimed.

#include "economy/goals/PlayerGoalCollectionRunner.h"

#include <gtest/gtest.h>

#include "core/lifetimes/SingletonManager.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/io/Log.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

class PlayerGoalCollectionRunnerTest : public testing::HeroTest {
protected:
    // Goal.Taps appears twice with different thresholds to test a repeated ID. The required hero
    // level is 0, so level alone would lock no goal.
    PlayerGoalCollectionRunnerTest() {
        Table("player_goals",
              "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
              "Star5\n"
              "Goal.Taps\t\t\tTapBlocks\t\t0\t10\t20\t-1\t-1\t-1\n"
              "Goal.Chests\t\t\tOpenChests\t\t0\t1\t5\t-1\t-1\t-1\n"
              "Goal.Taps\t\t\tTapBlocks\t\t0\t99\t-1\t-1\t-1\t-1\n");
        Table("goal_rewards", "Stars\tGemReward\n1\t5\n");
    }
};

// Three rows give two runners: the first row of an ID wins, so Goal.Taps keeps its threshold of 10
// and the later 99 is ignored. Looking up an ID returns the runner already in the list, or null
// for an unknown ID.
TEST_F(PlayerGoalCollectionRunnerTest, OneRunnerPerGoalIdInTableOrder) {
    io::LogCapture log;  // no hero team: the goals stay locked
    auto& goals = PlayerGoalCollectionRunner::Construct();
    ASSERT_EQ(goals.PlayerGoalRunners.size(), 2u);
    EXPECT_EQ(goals.PlayerGoalRunners[0]->GoalConfig.ID, "Goal.Taps");
    EXPECT_EQ(goals.PlayerGoalRunners[0]->GoalConfig.StarReq[0], BigDouble(10));  // the first row
    EXPECT_EQ(goals.PlayerGoalRunners[1]->GoalConfig.ID, "Goal.Chests");
    EXPECT_EQ(goals.GetOrCreatePlayerGoalRunner("Goal.Chests"), goals.PlayerGoalRunners[1].get());
    EXPECT_EQ(goals.GetOrCreatePlayerGoalRunner("Goal.Missing"), nullptr);

    // The flag is raised by hand because the goals are locked here. SeeAllPlayerGoals lowers it
    // and records the goal IDs in table order.
    goals.NewGoalAvailable.Value(true);
    goals.SeeAllPlayerGoals();
    EXPECT_FALSE(goals.NewGoalAvailable.Value());
    ASSERT_EQ(Data().PlayerGoalsSeen.Count(), 2);
    EXPECT_EQ(Data().PlayerGoalsSeen[0], "Goal.Taps");
    EXPECT_EQ(Data().PlayerGoalsSeen[1], "Goal.Chests");
}

TEST_F(PlayerGoalCollectionRunnerTest, UnlockingSetsNewsAndAnyClaimableStarShows) {
    // This replaces the fixture's table with goals that need hero level 5, and must happen before
    // the runner is constructed.
    Table("player_goals",
          "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
          "Star5\n"
          "Goal.Taps\t\t\tTapBlocks\t\t5\t10\t20\t-1\t-1\t-1\n"
          "Goal.Chests\t\t\tOpenChests\t\t5\t1\t5\t-1\t-1\t-1\n");
    Scene();
    HeroRunner* hero = team->GetOrCreateHeroRunner(0);
    ASSERT_NE(hero, nullptr);
    hero->LifetimeLevel.Value(1);
    // One opened chest reaches the first star of Goal.Chests, so only the hero level of 1 stands
    // between the player and the claim.
    Data().LifetimeAllOpenedChests.Value(1);

    auto& goals = PlayerGoalCollectionRunner::Construct();
    goals.PostInit();
    auto& claims = PlayerGoalClaimRunner::Construct();
    EXPECT_FALSE(goals.NewGoalAvailable.Value());
    EXPECT_FALSE(claims.ClaimAvailable.Value());  // a star reached, but locked

    // A level equal to the requirement unlocks the goals. Both flags must follow the change by
    // themselves, with no further call to the runners.
    hero->LifetimeLevel.Value(5);  // both unlock at once
    EXPECT_TRUE(goals.NewGoalAvailable.Value());
    EXPECT_TRUE(claims.ClaimAvailable.Value());
}

}  // namespace
}  // namespace delve
