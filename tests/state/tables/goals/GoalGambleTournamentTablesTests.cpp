// The tables of player and tutorial goals, goal rewards, the gamble, tournaments and gifts.
#include <gtest/gtest.h>

#include <string>

#include "state/tables/goals/GamblingParser.h"
#include "state/tables/goals/GiftParser.h"
#include "state/tables/goals/PlayerGoalParser.h"
#include "state/tables/goals/TournamentParser.h"
#include "state/tables/loading/ConfigLoadError.h"

namespace delve {
namespace {

// Checks the parsers for goals, goal rewards, the gamble, tournaments and gifts on short tables
// given as text. In some tables the meaning of a cell depends on another one: a goal's task
// decides how its parameter is read, and the header cells of the gamble and tournament tables name
// the reward kinds of the columns below them. Other tests fix how the end of the text is treated
// and where a ConfigLoadError points. This header, shared by the two tests of the goal table,
// names 11 columns: five for the goal, its level, and five star requirements.
const char* kGoalHeader = "ID\tApple\tGoogle\tTask\tParameter\tLevel\tS1\tS2\tS3\tS4\tS5\n";

// NumPrestiges takes no parameter, so "whatever" is ignored and gives -1. HeroTier reads a number,
// 2. AmountSkillUsed reads a skill name and stores its number, 4 for TNT. HeroLevel wants a
// number, so "main" in the last table stops the load.
TEST(GoalTable, TheParameterDependsOnTheTask) {
    const auto goals = PlayerGoalParser::ParsePlayerGoals(
        std::string(kGoalHeader) +
            "A\t\t\tNumPrestiges\twhatever\t0\t1\t5\t15\t30\t60\n"
            "B\t\t\tHeroTier\t2\t0\t2\t3\t5\t7\t10\n"
            "C\t\tach.c\tAmountSkillUsed\tTNT\t150\t1\t10\t50\t200\t1E+3\n"
            "D\t\t\tHeroLevel\t0\t0\t25\t100\t-1\t-1\t-1\n",
        false);
    ASSERT_EQ(goals.size(), 4u);
    EXPECT_EQ(goals[0].Parameter, -1);
    EXPECT_EQ(goals[1].Parameter, 2);
    EXPECT_EQ(goals[2].Parameter, 4);
    EXPECT_EQ(goals[2].GoogleID, "ach.c");
    EXPECT_EQ(goals[2].HeroLevelReq, 150);
    // The fifth star cell, 1E+3, sits at index 4 and is read in exponent form as 1000.
    EXPECT_EQ(goals[2].StarReq[4], BigDouble(1000));
    // Row D has two star steps, 25 and 100. The -1 in the remaining cells is kept as read, so code
    // that uses StarReq has to expect it.
    EXPECT_EQ(goals[3].StarReq[2], BigDouble(-1));
    EXPECT_FALSE(goals[3].IsTutorialGoal);
    EXPECT_THROW(
        (void)PlayerGoalParser::ParsePlayerGoals(
            std::string(kGoalHeader) + "E\t\t\tHeroLevel\tmain\t0\t1\t2\t3\t4\t5\n", false),
        ConfigLoadError);
}

// The last argument, true, marks the rows as tutorial goals. Their empty parameter cells do not
// stop the load for these three tasks.
TEST(GoalTable, TutorialRowsKnowTheirPositionAndKind) {
    const auto goals =
        PlayerGoalParser::ParsePlayerGoals(std::string(kGoalHeader) +
                                               "X\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
                                               "Y\t\t\tSkip\t\t0\t1\t-1\t-1\t-1\t-1\n"
                                               "Any.Id\t\t\tChunk\t\t0\t3\t-1\t-1\t-1\t-1\n",
                                           true);
    ASSERT_EQ(goals.size(), 3u);
    // Index counts data rows from 0, so the third row has index 2.
    EXPECT_EQ(goals[2].Index, 2);
    EXPECT_TRUE(goals[2].IsTutorialGoal);
    EXPECT_TRUE(goals[0].GetShowInUI());
    // Of the two rows checked, the Skip task is the one hidden from the UI; Triggered is shown.
    EXPECT_FALSE(goals[1].GetShowInUI());
}

TEST(GoalRewardTable, ReadsStarsAndGems) {
    const auto rewards = PlayerGoalParser::ParseRewards("Stars\tGems\n1\t5\n2\t10\n");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].GemReward, 10);
}

TEST(GamblingTable, TheFirstRowGivesTheKindOfEachRewardColumn) {
    const auto levels = GamblingParser::ParseGamblings(
        "Level\tFail\tAddToCoins\tAddToGems\n0\t0.1\t10X1\n5\t0.25\t100X3\t10X1\n");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Rewards.size(), 1u);  // fewer cells than kinds is allowed
    const GamblingConfig& five = levels[1];
    EXPECT_EQ(five.Level, 5);
    EXPECT_EQ(five.FailChance, 0.25f);
    ASSERT_EQ(five.Rewards.size(), 2u);
    // The cell 100X3 gives amount 100 and weight 3, and its kind comes from the header cell above
    // it, AddToCoins.
    EXPECT_EQ(five.Rewards[0].Value.Type, RewardEnum::AddToCoins);
    EXPECT_EQ(five.Rewards[0].Value.Amount, BigDouble(100));
    EXPECT_EQ(five.Rewards[0].Weight, 3.0f);
    EXPECT_EQ(five.Rewards[1].Value.Type, RewardEnum::AddToGems);
    EXPECT_EQ(five.Rewards[1].Weight, 1.0f);
}

TEST(GamblingTable, ARowWithMoreRewardsThanKindsStops) {
    try {
        (void)GamblingParser::ParseGamblings("Level\tFail\tAddToGems\n0\t0.1\t10X1\t5X1\n");
        FAIL();
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Row(), 1);
        // The header has columns 0 to 2, so the cell 5X1 in column 3 has no kind to go with.
        EXPECT_EQ(error.Column(), 3);
    }
    // "Gems" is no reward kind; the full name AddToGems is needed in the header.
    EXPECT_THROW((void)GamblingParser::ParseGamblings("Level\tFail\tGems\n0\t0.1\t10X1\n"),
                 ConfigLoadError);
}

TEST(TournamentTable, ReadsRanksAndThreeRewardsOfTheNamedKinds) {
    // The text stops without a line feed so that the loop can add each ending itself. All three
    // must give the same two brackets; with "\r\n" the carriage return must not spoil the last
    // amount.
    const std::string text =
        "Rank\tAddToGems\tAddToMedals\tAddToBerries\n1\t500\t100\t10\n1000000\t10\t3\t1";
    for (const std::string& ending : {std::string(), std::string("\n"), std::string("\r\n")}) {
        const auto brackets = TournamentParser::ParseTournaments(text + ending);
        // The length of the ending, 0, 1 or 2, tells in a failure message which one was in use.
        ASSERT_EQ(brackets.size(), 2u) << ending.size();
        EXPECT_EQ(brackets[1].Rank, 1000000);
        EXPECT_EQ(brackets[0].Rewards[1].Type, RewardEnum::AddToMedals);
        EXPECT_EQ(brackets[0].Rewards[1].Amount, BigDouble(100));
        EXPECT_EQ(brackets[1].Rewards[2].Type, RewardEnum::AddToBerries);
    }
    EXPECT_THROW(
        (void)TournamentParser::ParseTournaments("Rank\tAddToGems\tAddToMedals\n1\t5\t5\t5\n"),
        ConfigLoadError);  // a third reward needs a third kind
    // The kinds are read from the header even when no data row follows, so a wrong name stops an
    // otherwise empty table.
    EXPECT_THROW(
        (void)TournamentParser::ParseTournaments("Rank\tGems\tAddToMedals\tAddToBerries\n"),
        ConfigLoadError);
}

TEST(TournamentTable, TheAppendedTabKeepsAnEmptyLastCellOfTheLastRow) {
    // The final line feed gives way to a tab. In the second call the text already ends in a tab,
    // which marks an empty last cell; another tab is still added, so that cell is not lost.
    EXPECT_EQ(TournamentParser::WithTrailingTab("a\tb\n"), "a\tb\t");
    EXPECT_EQ(TournamentParser::WithTrailingTab("a\tb\t"), "a\tb\t\t");
    // An empty line before the end is still a row, and stops the load.
    EXPECT_THROW((void)TournamentParser::ParseTournaments(
                     "Rank\tAddToGems\tAddToMedals\tAddToBerries\n\n1\t5\t5\t5\n"),
                 ConfigLoadError);
}

// Only the final line feed is dropped: an empty line before it is a row of one empty cell, which
// stops both tournament tables as it stops every other table.
TEST(TournamentTable, AnEmptyLastLineStillStopsTheLoad) {
    // One line ending, "\n" or "\r\n", may close the text. Any further one leaves an empty line
    // behind, and loads is false.
    const struct {
        const char* ending;
        bool loads;
    } cases[] = {{"", true},      {"\n", true},        {"\r\n", true},
                 {"\n\n", false}, {"\r\n\r\n", false}, {"\n\n\n", false}};
    const std::string brackets = "Rank\tAddToGems\tAddToMedals\tAddToBerries\n1\t5\t5\t5";
    // The tier table goes through the same endings because both parsers must treat the end of the
    // text alike.
    const std::string tiers = "Tier\tBonus\tReq\nBronze\tAllDamageX1.5\t100";
    for (const auto& c : cases) {
        const std::string ending = c.ending;
        if (c.loads) {
            EXPECT_EQ(TournamentParser::ParseTournaments(brackets + ending).size(), 1u)
                << ending.size();
            EXPECT_EQ(TournamentParser::ParseTournamentTiers(tiers + ending).size(), 1u)
                << ending.size();
        } else {
            EXPECT_THROW((void)TournamentParser::ParseTournaments(brackets + ending),
                         ConfigLoadError)
                << ending.size();
            EXPECT_THROW((void)TournamentParser::ParseTournamentTiers(tiers + ending),
                         ConfigLoadError)
                << ending.size();
        }
    }
}

TEST(TournamentTierTable, ReadsTierBonusAndRequirement) {
    const auto tiers = TournamentParser::ParseTournamentTiers(
        "Tier\tBonus\tReq\nBronze\tAllDamageX1.5\t100\nGold\tAllCompanionDamageX2\t800\n");
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[1].Tier, TournamentTier::Gold);
    EXPECT_EQ(tiers[1].Bonus.BonusType, BonusTypeEnum::AllCompanionDamage);
    EXPECT_EQ(tiers[1].Requirement, 800);
    // Platinum is not a known tier name, so the row stops although its bonus and requirement are
    // readable.
    EXPECT_THROW((void)TournamentParser::ParseTournamentTiers(
                     "Tier\tBonus\tReq\nPlatinum\tAllDamageX2\t1\n"),
                 ConfigLoadError);
}

TEST(GiftTable, TheWeightMustBeAWholeNumber) {
    const auto gifts =
        GiftParser::ParseGiftRewards("Reward\tWeight\nAddToGemsX5\t10\nAddToKeysX3\t2\n");
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[1].Weight, 2.0f);
    EXPECT_EQ(gifts[1].Value.Type, RewardEnum::AddToKeys);
    try {
        (void)GiftParser::ParseGiftRewards("Reward\tWeight\nAddToGemsX5\t2.5\n");
        FAIL();
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Column(), 1);
        EXPECT_EQ(error.Cell(), "2.5");
    }
}

}  // namespace
}  // namespace delve
