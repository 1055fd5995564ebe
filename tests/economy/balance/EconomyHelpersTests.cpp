// The balance formulas over small tables: hero costs and bulk purchases, milestones and perks,
// tiers and berries, unlocks, look-ups by chunk, level, rank and tier, reward amounts, prices,
// gear upgrade requirements and the relic curves.
#include "economy/balance/EconomyHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "platform/io/Log.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Step 10, cost factor 6 at mini milestones (the built-in settings).
class EconomyHelpersTest : public testing::EconomyTest {
protected:
    // The base fixture has already emptied the tables when this body runs, so a test sees the rows
    // given here plus those it loads itself. Loading a table under the same key again replaces its
    // rows, which many tests use to try an empty or broken table.
    EconomyHelpersTest() : helpers(EconomyHelpers::Construct()) {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n"
              "1\tGroundMelee\t5\t100\t2\t1\t1\t10\n"
              "2\tAirRanged\t12\t1000\t1.5\t1\t1\t10\n"
              "3\tGroundRanged\t30\t1000\t1.5\t1\t1\t10\n");
        // The column headers are the perk levels and the rows are heroes. A NoneX0 cell means that
        // the hero has no perk at that level, so hero 1 has perks at 25 and 30 but none at 20 or
        // 50.
        Table("perk_milestones",
              "Levels\t20\t25\t30\t50\n"
              "0\tTapDamageX2\tNoneX0\tNoneX0\tAllDamageX3\n"
              "1\tNoneX0\tCompanionDamageX2\tAllDamageX1.5\tNoneX0\n"
              "2\tNoneX0\tNoneX0\tNoneX0\tNoneX0\n"
              "3\tNoneX0\tNoneX0\tNoneX0\tNoneX0\n");
        // Three entries are reused in a circle as the levels rise by ten: 10, 20 and 30 take the
        // first, second and third, and 40 starts again with the first. Hero 0 reads this table and
        // the other heroes read the companion table.
        Table("hero_mini_milestones", "Bonus\nTapDamageX1.5\nTapDamageX2\nAllDamageX3\n");
        Table("companion_mini_milestones",
              "Bonus\nCompanionDamageX1.5\nCompanionDamageX2\nCompanionDamageX3\n");
        Table("tiers", "Tier\tBerryReq\tDamageMult\n1\t1\t1\n2\t3\t2\n3\t10\t3\n");
        Table("ranks", "Tier\tRank\n0\tNormal\n1\tBronze\n2\tSilver\n");
        Table("skills",
              "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\n"
              "AutoMine\t30\t600\t10\nTeamBoost\t30\t900\t30\nTapBoost\t30\t900\t50\n"
              "Goldfinger\t30\t900\t70\nTNT\t1\t900\t90\n");
        Table("gear_set",
              "SetIndex\tChunkUnlockLevel\tBonus\n0\t0\tAllDamageX1.3\n1\t15\tMaterialDropX1.3\n"
              "2\t40\tTapDamageX1.3\n");
        MainHeroLifetimeLevel(0);
    }
    // Hero 0 is the main hero. Its lifetime level decides which skills are unlocked, separately
    // from the level passed to the cost methods.
    static void MainHeroLifetimeLevel(int level) {
        HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(level);
    }
    static BigDouble Pow(double base, double exponent) {
        return BigDouble::Pow(BigDouble(base), exponent);
    }

    EconomyHelpers& helpers;
};

// The price of leaving a level is InitialCost x CostMultiplier^(level - 1), times 6 when the level
// reached is a multiple of 10. Hero 1 at level 9 therefore pays 100 x 2^8 x 6 = 153600, since the
// purchase leads to level 10.
TEST_F(EconomyHelpersTest, UpgradeCostsGrowByLevelWithTheMilestoneFactor) {
    struct Case {
        int hero;
        int level;
        double expected;
    };
    const Case cases[] = {
        {1, 1, 100.0},                    // InitialCost x 2^0
        {1, 4, 800.0},                    // x 2^3
        {1, 0, 50.0},                     // level 0: the reciprocal of the multiplier
        {1, 9, 256.0 * 6.0 * 100.0},      // level 10 is a mini milestone: x 6
        {1, 19, 262144.0 * 6.0 * 100.0},  // and level 20
        {2, 2, 1.5 * 1000.0},
        {0, 3, 4.0 * 5.0},  // the main hero, no cost bonus in the scene
        {0, 9, 256.0 * 6.0 * 5.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(helpers.GetUpgradeCost(c.hero, c.level).ToDouble(), c.expected)
            << c.hero << " at " << c.level;
    }
    // Compared as big numbers as well, so that an error hidden by the conversion to double would
    // still show.
    EXPECT_EQ(helpers.GetUpgradeCost(1, 9), Pow(2.0, 8.0) * BigDouble(6.0) * BigDouble(100.0));
}

TEST_F(EconomyHelpersTest, OnlyTheMainHerosCostTakesTheCombinedCostBonus) {
    CumulativeBonusRunner& bonuses = CumulativeBonusRunner::Construct();
    auto sources = CumulativeBonusRunner::Sources::Origins();
    // Origins supplies neutral sources; one gear boost is replaced, so the whole change in price
    // comes from this 0.5. Hero 0 at level 3 costs 5 x 2^2 = 20, and 10 with the bonus, while hero
    // 1 keeps its 100.
    sources.gearBoosts[static_cast<int>(BonusTypeEnum::HeroUpgradeCost)] =
        rx::Observable<float>::Return(0.5f);
    bonuses.Combine(sources);
    EXPECT_DOUBLE_EQ(helpers.GetUpgradeCost(0, 3).ToDouble(), 10.0);
    EXPECT_DOUBLE_EQ(helpers.GetUpgradeCost(0, 9).ToDouble(), 256.0 * 6.0 * 5.0 * 0.5);
    EXPECT_DOUBLE_EQ(helpers.GetUpgradeCost(1, 1).ToDouble(), 100.0);
}

// The third argument is a number of levels, not a target level: three from level 1 cost 100 + 200
// + 400. A count of zero or below costs nothing.
TEST_F(EconomyHelpersTest, RepeatedUpgradesSumTheirLevels) {
    EXPECT_DOUBLE_EQ(helpers.GetUpgradeCostRepeat(1, 1, 3).ToDouble(), 700.0);
    EXPECT_EQ(helpers.GetUpgradeCostRepeat(1, 1, 0), BigDouble::ZERO);
    EXPECT_EQ(helpers.GetUpgradeCostRepeat(1, 1, -2), BigDouble::ZERO);
}

// The stop differs by hero. A companion stops at the next perk level, so hero 1 goes from 21 to
// 25. The main hero runs past the perk levels 20 and 25 and stops at the next skill unlock: from
// 12 it buys 18 levels, up to 30. If the coins run out earlier, they set the limit.
TEST_F(EconomyHelpersTest, ABulkPurchaseStopsAtTheCoinsOrTheNextPerkOrSkillLevel) {
    struct Case {
        int hero;
        int level;
        BigDouble coins;
        int levels;
        double cost;
    };
    MainHeroLifetimeLevel(12);  // the next skill unlocks at 30
    const Case cases[] = {
        {1, 1, BigDouble(700.0), 3, 700.0},  // 100 + 200 + 400
        {1, 1, BigDouble(699.0), 2, 300.0},
        {1, 1, BigDouble(50.0), 1, 100.0},  // one level even when unaffordable
        {1, 24, BigDouble::PositiveInfinity, 1, 100.0 * 8388608.0},  // stops at perk level 25
        {1, 21, BigDouble(1e300), 4, 0.0},                           // 21 -> 25
        {1, 25, BigDouble(1e300), 5, 0.0},                           // 25 -> 30
        {2, 60, BigDouble(1e300), -1, 0.0},  // no perk ahead: only the coins stop it
        {0, 12, BigDouble(1e300), 18, 0.0},  // stops where TeamBoost unlocks
    };
    for (const Case& c : cases) {
        BigDouble cost;
        int levels = 0;
        helpers.GetUpgradeMax(c.hero, c.level, c.coins, cost, levels);
        // A levels value of -1 marks a case without a fixed count: with no stop ahead, the number
        // depends on how far 1e300 coins reach, so a lower bound is enough.
        if (c.levels > 0) {
            EXPECT_EQ(levels, c.levels) << c.hero << " at " << c.level;
        } else {
            EXPECT_GT(levels, 100) << c.hero << " at " << c.level;
        }
        // An expected cost of 0 means that the sum is not checked in this loop; the purchase from
        // 21 to 25 is compared with the repeated sum further down.
        if (c.cost > 0.0) {
            EXPECT_DOUBLE_EQ(cost.ToDouble(), c.cost) << c.hero << " at " << c.level;
        }
        // The cost may exceed the coins in one situation, when a single level is already too
        // expensive. With 50 coins the answer is one level for 100, so the bound is the larger of
        // the coins and the price of one level. Callers still have to compare the cost with the
        // coins before they sell.
        EXPECT_LE(cost, c.coins.Max(c.coins, helpers.GetUpgradeCost(c.hero, c.level)));
        // The two shorter methods must agree with the full one, or a shown price could belong to
        // another number of levels.
        EXPECT_EQ(helpers.GetUpgradeMaxLevels(c.hero, c.level, c.coins), levels);
        EXPECT_EQ(helpers.GetUpgradeMaxCost(c.hero, c.level, c.coins), cost);
    }
    BigDouble cost;
    int levels = 0;
    helpers.GetUpgradeMax(1, 21, BigDouble(1e300), cost, levels);
    // Four levels from 21 are the purchases at 21, 22, 23 and 24, so the bulk cost must equal that
    // plain sum exactly.
    EXPECT_EQ(cost, helpers.GetUpgradeCostRepeat(1, 21, 4));
}

TEST_F(EconomyHelpersTest, AfterTheLastSkillTheMainHeroBuysUntilTheCoinsEnd) {
    // Level 95 lies past the last skill at 90. INT_MAX then stands for "no further skill" and
    // leaves the coins as the limit.
    MainHeroLifetimeLevel(95);
    EXPECT_EQ(helpers.GetNextSkillUnlockLevel(), INT_MAX);
    // 5 x (1 + 2 + 4 + 8) = 75 coins buy four levels from level 1 (level 10 is not reached).
    EXPECT_EQ(helpers.GetUpgradeMaxLevels(0, 1, BigDouble(75.0)), 4);
}

// These look-ups take no hero: they count the perk columns reached, whatever the cells hold. Level
// 27 has passed 20 and 25, so the count is 2, the current level 25 and the next 30. Below the
// first column the current level is 0, and past the last one the next is INT_MAX.
TEST_F(EconomyHelpersTest, PerkLevelsAreCountedAndLookedUp) {
    struct Case {
        int level;
        int unlocked;
        int current;
        int next;
    };
    const Case cases[] = {
        {0, 0, 0, 20},   {19, 0, 0, 20},       {20, 1, 20, 25},        {27, 2, 25, 30},
        {49, 3, 30, 50}, {50, 4, 50, INT_MAX}, {1000, 4, 50, INT_MAX},
    };
    for (const Case& c : cases) {
        // Both outputs start at -1, a value no case expects, so an output left unwritten would
        // fail the test.
        int current = -1;
        int next = -1;
        helpers.GetPerkMilestoneLevel(c.level, current, next);
        EXPECT_EQ(helpers.GetUnlockedPerkCount(c.level), c.unlocked) << c.level;
        EXPECT_EQ(current, c.current) << c.level;
        EXPECT_EQ(next, c.next) << c.level;
    }
    EXPECT_TRUE(helpers.IsPerkMilestone(0, 20));
    EXPECT_FALSE(helpers.IsPerkMilestone(1, 20));  // no perk of that hero there
    EXPECT_TRUE(helpers.IsPerkMilestone(1, 30));
    EXPECT_FALSE(helpers.IsPerkMilestone(0, 21));
    // Hero 3 has no perk at all, yet 30 is a milestone for it because it is a multiple of the mini
    // step.
    EXPECT_TRUE(helpers.IsMilestone(3, 30));
    EXPECT_FALSE(helpers.IsMilestone(3, 31));
}

// The progress is (level mod 10 + 1) / 10, so it counts the purchase about to be made. Level 19 is
// full, since the next level is the milestone 20, while level 10 starts over at one tenth and 25
// gives 6 / 10.
TEST_F(EconomyHelpersTest, MiniMilestoneLevelsAndProgress) {
    int current = -1;
    int next = -1;
    helpers.GetMiniMilestoneLevel(27, current, next);
    EXPECT_EQ(current, 20);
    EXPECT_EQ(next, 30);
    EXPECT_EQ(helpers.GetMilestoneProgress(19), 1.0f);
    EXPECT_EQ(helpers.GetMilestoneProgress(10), 1.0f / 10.0f);
    EXPECT_EQ(helpers.GetMilestoneProgress(0), 1.0f / 10.0f);
    EXPECT_EQ(helpers.GetMilestoneProgress(25), 6.0f / 10.0f);
}

// The method multiplies the bonuses of the mini milestones that a rise passes, leaving out levels
// where the hero has a perk of its own. A left-out level still uses up its entry: hero 0 from 5 to
// 35 takes entry 0 for level 10, skips 20, and takes entry 2 for level 30, which gives 1.5 x 3 =
// 4.5.
TEST_F(EconomyHelpersTest, MiniMilestoneBonusesOfALevelRise) {
    struct Case {
        int hero;
        int from;
        int to;
        std::optional<BonusMultConfig> expected;
    };
    using B = BonusMultConfig;
    const BonusTypeEnum companion = BonusTypeEnum::CompanionDamage;
    const Case cases[] = {
        {2, 9, 10, B{companion, 1.5f}},
        {2, 10, 11, std::nullopt},
        {2, 5, 25, B{companion, 1.5f * 2.0f}},  // levels 10 and 20
        {2, 8, 25, B{companion, 1.5f}},         // counted as one, as the formula does
        {2, 10, 10, B{companion, 2.0f}},        // a level against itself: entry (10 / 10) mod 3
        {2, 25, 61, B{companion, 3.0f * 1.5f * 2.0f * 3.0f}},  // 30, 40, 50 and 60
        {2, 0, 0, std::nullopt},
        {2, -5, 0, std::nullopt},
        {0, 19, 20, std::nullopt},  // 20 is a perk level of the main hero
        {0, 5, 35, B{BonusTypeEnum::TapDamage, 1.5f * 3.0f}},  // 20 skipped, 30 keeps its place
        {1, 5, 35, B{companion, 1.5f * 2.0f}},                 // 30 is a perk level of hero 1
        {1, 19, 20, B{companion, 2.0f}},  // 20 is a perk level, but not of hero 1
    };
    for (const Case& c : cases) {
        const auto got = helpers.GetMiniMilestoneOrNull(c.hero, c.from, c.to);
        // Presence is asserted first, because the lines below read both optionals.
        ASSERT_EQ(got.has_value(), c.expected.has_value())
            << c.hero << ": " << c.from << "-" << c.to;
        if (!got) continue;
        EXPECT_EQ(got->BonusType, c.expected->BonusType) << c.from << "-" << c.to;
        // Exact comparison works here because 1.5, 2, 3 and the products used are all exact in a
        // float.
        EXPECT_EQ(got->Amount, c.expected->Amount) << c.from << "-" << c.to;
    }
}

// A perk goes before the mini milestone: hero 0 at 20 gets its TapDamageX2. Without a perk, the
// level is looked up against itself, which picks entry (level / 10) mod 3, one further than a rise
// into the same level. A level that is neither, such as 15, gives nothing.
TEST_F(EconomyHelpersTest, TheMilestoneOfALevelIsItsPerkOrItsMiniMilestone) {
    const auto perk = helpers.GetMilestoneOrNull(0, 20);
    ASSERT_TRUE(perk);
    EXPECT_EQ(perk->BonusType, BonusTypeEnum::TapDamage);
    EXPECT_EQ(perk->Amount, 2.0f);
    const auto mini = helpers.GetMilestoneOrNull(2, 20);
    ASSERT_TRUE(mini);
    EXPECT_EQ(mini->Amount, 3.0f);                    // entry 2 mod 3, not entry 1
    EXPECT_FALSE(helpers.GetMilestoneOrNull(1, 20));  // 30 is a perk level of hero 1
    EXPECT_FALSE(helpers.GetMilestoneOrNull(2, 15));
    // The text looks ahead to the next milestone and uses the same entry rule. From 12, hero 2 is
    // told of level 20 with entry 2 mod 3, which is 3. From 20 it is told of level 30 with entry 3
    // mod 3 = 0, which is 1.5. When the milestone look-up finds no bonus, the text is empty.
    EXPECT_EQ(helpers.GetNextMilestoneText(2, 12), "3 CompanionDamage on level 20");
    EXPECT_EQ(helpers.GetNextMilestoneText(0, 19), "2 TapDamage on level 20");
    EXPECT_EQ(helpers.GetNextMilestoneText(2, 20), "1.5 CompanionDamage on level 30");
    EXPECT_EQ(helpers.GetNextMilestoneText(1, 12), "");
}

// Past the last row, a tier adds 500 berries and 2.0 damage to that row for each tier beyond it.
// Tier 5 is two past tier 3, so it needs 10 + 2 x 500 = 1010 berries and multiplies by 3 + 2 x 2 =
// 7.
TEST_F(EconomyHelpersTest, TiersPastTheTableGrowFromItsLastRow) {
    struct Case {
        int tier;
        int berryReq;
        float damageMult;
    };
    const Case cases[] = {
        {1, 1, 1.0f},  {3, 10, 3.0f}, {5, 10 + 2 * 500, 3.0f + 4.0f},
        {0, 1, 1.0f},  // tier 0 and below read tier 1
        {-2, 1, 1.0f},
    };
    for (const Case& c : cases) {
        int req = 0;
        float mult = 0.0f;
        helpers.GetTierBerryFullReqMult(c.tier, req, mult);
        EXPECT_EQ(req, c.berryReq) << c.tier;
        EXPECT_EQ(mult, c.damageMult) << c.tier;
        EXPECT_EQ(helpers.GetTierDamageMult(c.tier), c.damageMult) << c.tier;
    }
    EXPECT_EQ(helpers.GetTierBerryDeltaReq(-1), 1);
    // Despite the name, the result is the tier's own BerryReq and not the difference from the tier
    // before: tier 2 gives 3, not 3 - 1.
    EXPECT_EQ(helpers.GetTierBerryDeltaReq(2), 3);
    // The progress is berries divided by the requirement and is not capped, so 6 of 3 gives 2.0.
    // Code that fills a bar with it has to limit it itself.
    EXPECT_EQ(helpers.GetBerryProgress(2, 6), 2.0f);
    EXPECT_EQ(helpers.GetBerryProgress(3, 4), 4.0f / 10.0f);
    EXPECT_EQ(helpers.GetBerryProgress(-1, 4), 4.0f);
    EXPECT_EQ(helpers.GetBerryRequirementText(3, 4), "4/10");
    EXPECT_EQ(helpers.GetBerryRequirementText(-1, 0), "0/1");
    // Ranks are held at both ends of the table: tier -3 reads row 0 and tier 10 reads the last
    // row, Silver.
    EXPECT_EQ(helpers.GetRank(-3), RankEnum::Normal);
    EXPECT_EQ(helpers.GetRank(1), RankEnum::Bronze);
    EXPECT_EQ(helpers.GetRank(10), RankEnum::Silver);
}

// A hero counts as unlocked from its UnlockAtChunk on, so chunk 5 already gives two. The look-up
// for new creatures reads one chunk ahead: chunk 4 announces hero 1, who unlocks at 5, and chunk 5
// announces nobody.
TEST_F(EconomyHelpersTest, UnlocksByChunk) {
    EXPECT_EQ(helpers.GetNumHeroes(), 4);
    EXPECT_EQ(helpers.GetNumUnlockedHeroes(0), 1);
    EXPECT_EQ(helpers.GetNumUnlockedHeroes(5), 2);
    EXPECT_EQ(helpers.GetNumUnlockedHeroes(12), 3);
    EXPECT_EQ(helpers.GetNumUnlockedHeroes(1000), 4);
    EXPECT_EQ(helpers.GetNewCreatureInChunkOrNone(4), 1);
    EXPECT_EQ(helpers.GetNewCreatureInChunkOrNone(11), 2);
    EXPECT_EQ(helpers.GetNewCreatureInChunkOrNone(5), -1);
    EXPECT_EQ(helpers.GetNewCreatureInRangeOrNone(5, 0, 4), -1);  // the range ends behind
    // The range has the same shift of one chunk: 0 to 4 covers unlocks at 1 to 5 and finds hero 1.
    // That is why 5 to 20 skips hero 1 and finds hero 2 at 12, and why 12 to 20 finds nobody. The
    // first argument is the chunk already reached; when it is past the end of the range, the
    // answer is -1.
    EXPECT_EQ(helpers.GetNewCreatureInRangeOrNone(0, 0, 4), 1);
    EXPECT_EQ(helpers.GetNewCreatureInRangeOrNone(0, 5, 20), 2);
    EXPECT_EQ(helpers.GetNewCreatureInRangeOrNone(0, 12, 20), -1);
    EXPECT_EQ(helpers.GetNewGearSetInRangeOrNone(0, 10, 20), 1);
    EXPECT_EQ(helpers.GetNewGearSetInRangeOrNone(30, 10, 20), -1);
}

// The rows are deliberately out of order, which separates two rules. The list of unlocked skills
// follows the fixed skill order, while the next unlock level follows the row order and depends on
// the last row. Reordering the skills table can therefore change the second result but not the
// first.
TEST_F(EconomyHelpersTest, SkillsUnlockByTheMainHerosLifetimeLevelInSkillOrder) {
    Table("skills",
          "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\n"
          "TeamBoost\t30\t900\t30\nAutoMine\t30\t600\t10\nTNT\t1\t900\t90\n"
          "TapBoost\t30\t900\t50\nGoldfinger\t30\t900\t70\n");
    MainHeroLifetimeLevel(5);
    EXPECT_TRUE(helpers.GetUnlockedSkills().empty());
    EXPECT_EQ(helpers.GetNextSkillUnlockLevel(), 30);  // the first larger one in table order
    MainHeroLifetimeLevel(35);
    EXPECT_EQ(
        helpers.GetUnlockedSkills(),
        (std::vector<RewardEnum>{RewardEnum::AddToSkillAutoMine, RewardEnum::AddToSkillTeamBoost}));
    MainHeroLifetimeLevel(70);
    EXPECT_EQ(helpers.GetNextSkillUnlockLevel(), INT_MAX);  // past the last row's level
    Table("skills", "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\nAutoMine\t30\t600\t10\n");
    io::LogCapture log;
    // A skill without its row stays locked; the others are still counted.
    EXPECT_EQ(helpers.GetUnlockedSkills(),
              (std::vector<RewardEnum>{RewardEnum::AddToSkillAutoMine}));
    // With the header alone there is no skill to unlock, and the next level is INT_MAX, the same
    // answer as after the last skill.
    Table("skills", "Name\tDurationSeconds\tCoolDownSeconds\tLevelReq\n");
    EXPECT_TRUE(helpers.GetUnlockedSkills().empty());
    EXPECT_EQ(helpers.GetNextSkillUnlockLevel(), INT_MAX);
}

// A missing hero row must not look like a free upgrade. The price is infinite, for one level and
// for several, so a comparison with the coins refuses the purchase. Index 9 lies past the table
// and -1 before it.
TEST_F(EconomyHelpersTest, AHeroWithoutItsRowHasNoPriceSoNoPurchase) {
    io::LogCapture log;
    for (const int hero : {9, -1}) {
        EXPECT_EQ(helpers.GetUpgradeCost(hero, 1), BigDouble::PositiveInfinity) << hero;
        EXPECT_EQ(helpers.GetUpgradeCostRepeat(hero, 1, 3), BigDouble::PositiveInfinity) << hero;
        // However many coins there are, the price stays above them.
        EXPECT_GT(helpers.GetUpgradeMaxCost(hero, 1, BigDouble(1e300)), BigDouble(1e300)) << hero;
        EXPECT_FALSE(helpers.IsPerkMilestone(hero, 20)) << hero;
    }
}

TEST_F(EconomyHelpersTest, AMissingRowGivesNoBonusNotACrash) {
    io::LogCapture log;
    // The row is one cell shorter than the header, so the missing cell counts as no perk while the
    // cell for level 20 still works.
    Table("perk_milestones", "Levels\t20\t25\n0\tTapDamageX2\n");  // hero 0 lacks perk 1
    EXPECT_TRUE(helpers.IsPerkMilestone(0, 20));
    EXPECT_FALSE(helpers.IsPerkMilestone(0, 25));
    EXPECT_FALSE(helpers.IsPerkMilestone(1, 20));  // no row for hero 1
    // An empty bonus list must be caught before an entry is picked by remainder, since its length
    // would be a divisor of zero.
    Table("hero_mini_milestones", "Bonus\n");
    EXPECT_FALSE(helpers.GetMiniMilestoneOrNull(0, 9, 10));
    EXPECT_FALSE(helpers.GetMiniMilestoneOrNull(0, 1, 35));
    EXPECT_FALSE(helpers.GetMilestoneOrNull(0, 30));
    EXPECT_EQ(helpers.GetNextMilestoneText(0, 21), "");

    // Without tier rows, the requirement and the multiplier both fall back to 1. The progress can
    // then still divide by the requirement: 1 berry of 1 gives 1.0.
    Table("tiers", "Tier\tBerryReq\tDamageMult\n");
    Table("ranks", "Tier\tRank\n");
    EXPECT_EQ(helpers.GetTierBerryDeltaReq(4), 1);
    EXPECT_EQ(helpers.GetTierDamageMult(4), 1.0f);
    EXPECT_EQ(helpers.GetBerryProgress(4, 1), 1.0f);
    EXPECT_EQ(helpers.GetRank(2), RankEnum::Normal);
}

TEST_F(EconomyHelpersTest, AMissingRowIsReportedOnlyOnce) {
    io::LogCapture log;
    (void)helpers.GetUpgradeCost(9, 1);  // reported here unless an earlier case already did
    // The first report is cleared away, so the record shows what the 49 repeated look-ups add,
    // which must be nothing.
    log.Clear();
    for (int level = 1; level < 50; ++level) (void)helpers.GetUpgradeCost(9, level);
    EXPECT_TRUE(log.Records().empty());
}

// The step is used as a divisor, so zero or a negative number is replaced by 1. Every level is
// then a milestone: at level 7 the current one is 7, the next is 8 and the progress is full.
TEST_F(EconomyHelpersTest, AStepThatIsNotPositiveIsTakenAsOne) {
    io::LogCapture log;
    GameSettings::Instance().MiniMilestoneStep = 0;
    EXPECT_TRUE(helpers.IsMilestone(1, 7));
    EXPECT_EQ(helpers.GetMilestoneProgress(7), 1.0f);
    GameSettings::Instance().MiniMilestoneStep = -4;
    int current = 0;
    int next = 0;
    helpers.GetMiniMilestoneLevel(7, current, next);
    EXPECT_EQ(current, 7);
    EXPECT_EQ(next, 8);
    // The base fixture forgets earlier warnings before a test, so this one appears whichever tests
    // ran before.
    EXPECT_FALSE(log.Messages(io::LogLevel::Warning).empty());
}

// ---- Rewards, prices and look-ups ----

class EconomyLookupTest : public EconomyHelpersTest {
protected:
    // These tables come on top of those of the base class. Their rows are uneven on purpose: gaps
    // between levels, two rows for one level and empty cells, so that a look-up has to choose a
    // row instead of using the number as an index.
    EconomyLookupTest() {
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n"
              "0\t0\t1\t1\t1\t1\t1\t1\n1\t10\t1\t20\t1\t1\t1\t1\n2\t50\t1\t1000\t1\t1\t1\t1\n");
        // Levels 5 and 15 have a FailChance of 0; these are the sure levels that the jackpot
        // look-up searches for.
        Table("gambling",
              "Level\tFailChance\tMultiplyCoins\n0\t0.1\t1X30\n5\t0\t1X30\n10\t0.2\t1X30\n"
              "15\t0\t1X30\n");
        // Level 1 has two rows, and level 3 has a row with an empty reward.
        Table("drills",
              "Level\tReward\n1\tAddToCoinsX1\n1\tAddToResourcesX1\n3\t\n5\tAddToGemsX10\n");
        Table("tournaments",
              "Rank\tAddToGems\tAddToMedals\tAddToBerries\n1\t500\t100\t10\n3\t300\t75\t8\n"
              "10\t100\t50\t5\n50\t10\t10\t1\n");
        Table("tournamentTiers",
              "Tier\tBonus\tRequirement\nInvalid\tAllDamageX1\t0\nBronze\tAllDamageX1.5\t100\n"
              "Silver\tTapDamageX2\t300\nGold\tBossTimeX5\t900\n");
        Table("iaps",
              "AppleID\tGoogleID\tType\tProductEnum\tReward\tExtraReward1\tExtraReward2\tSaleEnum\n"
              "a.coins\ta.coins\tConsumable\tiap1\tAddToCoinsX100\t\t\tiap1\n"
              "a.gems.100\ta.gems.100\tConsumable\tiap2\tAddToGemsX100\t\t\tiap2\n"
              "a.bundle\ta.bundle\tBundleConsumable\tiap3\tAddToGemsX5000\t\t\tiap3\n"
              "a.gems.550\ta.gems.550\tConsumable\tiap4\tAddToGemsX550\t\t\tiap4\n"
              "a.gems.1200\ta.gems.1200\tConsumable\tiap5\tAddToGemsX1200\t\t\tiap5\n");
        Table("boosters",
              "BoosterID\tInitialGemCost\tGemCostIncrease\tRewardAmount\n"
              "DamageMultiplier\t50\t10\tDamageMultiplierX0.1\n"
              "GoldMultiplier\t100\t50\tGoldMultiplierX0.1\n");
        Table("crafting",
              "Step\tRelics\tGrass\tDirt\tWood\tStone\tMetal\tGold\n"
              "0\t3\t60\t45\t36\t30\t15\t0\n1\t4\t70\t52\t42\t35\t17\t1\n"
              "2\t7\t80\t60\t48\t40\t20\t2\n3\t9\t90\t68\t54\t45\t22\t3\n");
        // A material cell names a column of "crafting" and the row to start from: Dirt_2 begins at
        // Step 2 and moves one row down per gear level. A JellyStartingpoint of -1 means that
        // there is none.
        Table("crafting_materials",
              "GearIndex\tJellyStartingpoint\tMaterial1\tMaterial2\tMaterial3\n"
              "0\t-1\tGrass_0\tDirt_2\t\n1\t2\tStone_1\t\t\n2\t-1\t\t\t\n");
        // Above level 0 the relic price is A x B^level + C, rounded to a whole number with ties
        // going to the even one.
        Table(
            "gears",
            "GearIndex\tName\tCategory\tIcon\tUpgradeCostA\tUpgradeCostB\tUpgradeCostC\tMaxLevel\t"
            "Boost1\tBoost1Operator\tBoost1LevelUp\tBoost2\tBoost2Operator\tBoost2LevelUp\n"
            "0\tPick\tHero\tG0\t1\t1.2\t0\t40\tTapDamageX1.15\tAdd\t0.05\tAllDamageX1\tAdd\t0\n"
            "1\tLamp\tHero\tG1\t10\t2\t0.5\t40\tTapDamageX1.15\tAdd\t0.05\tAllDamageX1\tAdd\t0\n"
            "2\tRope\tHero\tG2\t1\t1\t2.5\t40\tTapDamageX1.15\tAdd\t0.05\tAllDamageX1\tAdd\t0\n");
    }
};

// The row chosen is the last one whose Chunk is not above the chunk asked for: 9 still reads the
// row of chunk 0 and 10 reads the next. A chunk before the first row gets the first row.
TEST_F(EconomyLookupTest, BiomeAndGenerationRowsAreTheLastFromTheirChunk) {
    EXPECT_EQ(helpers.GetBiomeConfig(9).BlockReward, BigDouble(1.0));
    EXPECT_EQ(helpers.GetBiomeConfig(10).BlockReward, BigDouble(20.0));
    EXPECT_EQ(helpers.GetBiomeConfig(1000).BiomeIndex, 2);
    io::LogCapture log;
    EXPECT_EQ(helpers.GetBiomeConfig(-1).BiomeIndex, 0);  // before every row: the first one

    const std::string header =
        "Chunk\tMaxBlocks\tFourBlockMin\tFourBlockMax\tTwoBlockMin\tTwoBlockMax\tGrass\tDirt\t"
        "Wood\tStone\tMetal\tGoldBlockAverage\tDiamondMin\tDiamondMax\tDiamondChance\tTNTMin\t"
        "TNTMax\tTNTChance\n";
    const std::string rest = "\t0\t0\t0\t1\t70\t30\t0\t0\t0\t4\t1\t1\t0.05\t0\t0\t0.0\n";
    // MaxBlocks tells the rows apart. Two rows share chunk 20, so the expected 45 shows that the
    // later of equals wins.
    Table("chunk_generating", header + "0\t30" + rest + "20\t40" + rest + "20\t45" + rest);
    Table("boss_chunk_generating", header + "0\t10" + rest + "30\t12" + rest);
    EXPECT_EQ(helpers.GetChunkGeneratingConfig(19, false).MaxBlocks, 30);
    EXPECT_EQ(helpers.GetChunkGeneratingConfig(20, false).MaxBlocks, 45);  // the last of equals
    EXPECT_EQ(helpers.GetChunkGeneratingConfig(29, true).MaxBlocks, 10);
    EXPECT_EQ(helpers.GetChunkGeneratingConfig(30, true).MaxBlocks, 12);
    EXPECT_EQ(helpers.GetChunkGeneratingConfig(-1, true).MaxBlocks, 10);
    Table("boss_chunk_generating", header);
    EXPECT_EQ(helpers.GetChunkGeneratingConfig(30, true).MaxBlocks,
              ChunkGeneratingConfig{}.MaxBlocks);  // no rows: the empty row
    Table("biomes",
          "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
          "BossReward\n");
    // An empty biome table passes its default row on to the coin reward, so the amount is that
    // row's BlockReward.
    EXPECT_EQ(helpers.GetCoinRewardAmount(RewardEnum::AddToCoins, 3), BiomeConfig{}.BlockReward);
}

// The biome look-up remembers how the table is ordered; each load that replaces the table must be
// answered from the new rows, whether they rise by chunk (searched) or not (scanned).
TEST_F(EconomyLookupTest, BiomeLookupFollowsEachLoadedTable) {
    const std::string header =
        "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
        "BossReward\n";
    // Just the index and the chunk differ between rows; the index returned tells which row was
    // found.
    auto row = [](int biome, int chunk) {
        return std::to_string(biome) + "\t" + std::to_string(chunk) + "\t1\t1\t1\t1\t1\t1\n";
    };
    struct Case {
        const char* what;
        std::string rows;
        std::vector<std::pair<int, int>> chunkToBiome;
    };
    // The order of the cases matters. A rising table follows the unordered one, so a remembered
    // "not in order" has to be renewed by the load. In the unordered table chunk 100 reads biome
    // 3, whose row stands last, although the row of chunk 20 has the higher chunk.
    const Case cases[] = {
        {"rising, with equal chunks (the last of equals)",
         row(0, 0) + row(1, 5) + row(2, 5) + row(3, 9),
         {{0, 0}, {4, 0}, {5, 2}, {8, 2}, {9, 3}, {1000, 3}, {INT_MAX, 3}}},
        {"one row", row(7, 3), {{3, 7}, {4, 7}, {INT_MAX, 7}}},
        {"not in order: the last row in table order that fits",
         row(0, 0) + row(1, 20) + row(2, 10) + row(3, 15),
         {{9, 0}, {10, 2}, {14, 2}, {15, 3}, {19, 3}, {20, 3}, {100, 3}}},
        {"rising again after an unordered table", row(4, 0) + row(5, 2), {{1, 4}, {2, 5}, {3, 5}}},
        {"a chunk before every row: the first row", row(6, 10) + row(8, 20), {{-5, 6}, {9, 6}}},
    };
    io::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table("biomes", header + c.rows);
        for (const auto& [chunk, biome] : c.chunkToBiome) {
            EXPECT_EQ(helpers.GetBiomeConfig(chunk).BiomeIndex, biome) << "chunk " << chunk;
        }
    }
    Table("biomes", header);
    EXPECT_EQ(helpers.GetBiomeConfig(3).BiomeIndex, BiomeConfig{}.BiomeIndex);  // the empty row
    Economies::Instance().Clear();
    EXPECT_EQ(helpers.GetBiomeConfig(3).BiomeIndex, BiomeConfig{}.BiomeIndex);  // no table at all
    // A load after Clear must also drop what was remembered while there was no table.
    Table("biomes", header + row(9, 0));
    EXPECT_EQ(helpers.GetBiomeConfig(3).BiomeIndex, 9);
}

// A plain coin reward is the biome's BlockReward, 20 at chunk 10. A coin pack multiplies that
// reward but does not fall below a minimum of its own: the small pack gives 1000 x 500 = 500000 at
// chunk 50, while at chunk 0 its 1 x 500 is raised to 15000.
TEST_F(EconomyLookupTest, CoinRewardsAreTheBiomesBlockRewardOrACoinPack) {
    struct Case {
        RewardEnum type;
        int chunk;
        double coins;
    };
    const Case cases[] = {
        {RewardEnum::AddToCoins, 10, 20.0},
        {RewardEnum::AddToCoinsLarge, 0, 150000.0},  // 1 x 5000 is below the pack's minimum
        {RewardEnum::AddToCoinsSmall, 0, 15000.0},
        {RewardEnum::AddToCoinsSmall, 50, 500000.0},  // 1000 x 500
        {RewardEnum::AddToCoinsMedium, 50, 1000000.0},
        {RewardEnum::MultiplyCoins, 50, 1000.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(helpers.GetCoinRewardAmount(c.type, c.chunk).ToDouble(), c.coins)
            << static_cast<int>(c.type) << " at " << c.chunk;
    }
}

// The first relic comes at chunk 64, and the count n rises by one every 20 chunks: n = (chunk -
// 64) / 20 + 1 in whole numbers, with n(n + 1) / 2 relics. Chunk 104 gives n = 3 and so 6 relics;
// chunks below 64 give none.
TEST_F(EconomyLookupTest, BossRelicsRiseOneTriangularStepEveryStepOfChunks) {
    struct Case {
        int chunk;
        double relics;
    };
    const Case cases[] = {{0, 0}, {63, 0}, {64, 1}, {83, 1}, {84, 3}, {104, 6}, {124, 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(helpers.GetRelicsFromBoss(c.chunk).ToDouble(), c.relics) << c.chunk;
    }
    // For the largest chunk the product no longer fits in 32 bits, so it is expected in 64-bit
    // arithmetic. The result stays below 2^53, so the double holds it exactly.
    EXPECT_EQ(
        helpers.GetRelicsFromBoss(INT_MAX),
        BigDouble(static_cast<double>((2147483583LL / 20 + 1) * (2147483583LL / 20 + 2) / 2)));
    io::LogCapture log;
    // Another setting's bad divisor first: each setting is logged for itself.
    GameSettings::Instance().MiniMilestoneStep = 0;
    EXPECT_EQ(EconomyHelpers::MiniMilestoneStep(), 1);
    GameSettings::Instance().RelicsFromBossChunkStep = 0;  // taken as 1
    // With a step of 1, chunk 65 gives n = 1 / 1 + 1 = 2 and therefore 3 relics.
    EXPECT_EQ(helpers.GetRelicsFromBoss(65).ToDouble(), 3.0);
    EXPECT_TRUE(log.Contains("The setting MiniMilestoneStep is 0"));
    EXPECT_TRUE(log.Contains("The setting RelicsFromBossChunkStep is 0"));
}

TEST_F(EconomyLookupTest, GambleDrillAndTournamentRows) {
    EXPECT_EQ(helpers.GetGamblingConfig(7).Level, 5);
    EXPECT_EQ(helpers.GetMaxGamblingLevel(), 15);
    // The answer is the first sure level at or above the one given, so 5 answers itself and 6 goes
    // on to 15. Past the last sure level the highest row is returned, which keeps 99 at 15.
    EXPECT_EQ(helpers.GetNextGamblingJackpotLevel(3), 5);
    EXPECT_EQ(helpers.GetNextGamblingJackpotLevel(5), 5);
    EXPECT_EQ(helpers.GetNextGamblingJackpotLevel(6), 15);
    EXPECT_EQ(helpers.GetNextGamblingJackpotLevel(15), 15);
    EXPECT_EQ(helpers.GetNextGamblingJackpotLevel(99), 15);

    // The rewards of all rows up to the level are collected in table order. A row without a reward
    // keeps its place as an empty entry, so callers must test an entry before using it.
    const auto drills = helpers.GetDrillRewards(3);
    ASSERT_EQ(drills.size(), 3u);
    EXPECT_EQ(drills[1]->Type, RewardEnum::AddToResources);
    EXPECT_FALSE(drills[2]);  // the row without a reward
    EXPECT_TRUE(helpers.GetDrillRewards(0).empty());

    // A bracket is the first row whose Rank is not below the rank asked for: rank 2 belongs to row
    // 3, and rank 11 to row 50. The next bracket is the better row before it, so rank 10 looks
    // forward to 3.
    EXPECT_EQ(helpers.GetTournamentPriceBracket(1).Rank, 1);
    EXPECT_EQ(helpers.GetTournamentPriceBracket(2).Rank, 3);
    EXPECT_EQ(helpers.GetTournamentPriceBracket(11).Rank, 50);
    EXPECT_EQ(helpers.GetNextTournamentPriceBracket(10).Rank, 3);
    io::LogCapture log;
    EXPECT_EQ(helpers.GetNextTournamentPriceBracket(1).Rank, 1);  // none better: the best row
    EXPECT_EQ(helpers.GetTournamentPriceBracket(51).Rank, 50);    // past the table: the last row
    EXPECT_EQ(helpers.GetGamblingConfig(-1).Level, 0);            // below the table: the first

    EXPECT_EQ(helpers.GetTournamentTierConfig(0)->Requirement, 0);  // Invalid is looked up too
    EXPECT_EQ(helpers.GetTournamentTierConfig(2)->Requirement, 300);
    // Tiers 4 and -1 are not defined, so they give an empty result here; callers have to check
    // before reading the requirement.
    EXPECT_FALSE(helpers.GetTournamentTierConfig(4));
    EXPECT_FALSE(helpers.GetTournamentTierConfig(-1));
    Table("tournamentTiers", "Tier\tBonus\tRequirement\nBronze\tAllDamageX1.5\t100\n");
    EXPECT_FALSE(helpers.GetTournamentTierConfig(2));  // a defined tier without its row

    Table("gambling", "Level\tFailChance\tMultiplyCoins\n0\t0.1\t1X30\n5\t0.1\t1X30\n");
    EXPECT_EQ(helpers.GetNextGamblingJackpotLevel(2), 5);  // no sure level left: the highest
    Table("gambling", "Level\tFailChance\tMultiplyCoins\n");
    EXPECT_EQ(helpers.GetMaxGamblingLevel(), 0);
    EXPECT_EQ(helpers.GetNextGamblingJackpotLevel(3), 0);
    EXPECT_EQ(helpers.GetGamblingConfig(3).Level, GamblingConfig{}.Level);
}

// A pack must hold more gems than are missing, not just as many: 99 takes the pack of 100, but 100
// already moves on to 550.
TEST_F(EconomyLookupTest, TheSmallestGemPackCoversTheShortfallStrictly) {
    struct Case {
        int missing;
        const char* product;
    };
    const Case cases[] = {
        {50, "a.gems.100"},   {99, "a.gems.100"},    {100, "a.gems.550"},  // equal skips the pack
        {600, "a.gems.1200"}, {5000, "a.gems.1200"},  // the last consumable gem pack
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpers.GetSmallestGemPurchaseNeeded(c.missing).ProductID(), c.product)
            << c.missing;
    }
    // With no gem pack in the table the first row is returned, although it sells coins. Callers
    // cannot take it for granted that the product grants gems.
    Table("iaps",
          "AppleID\tGoogleID\tType\tProductEnum\tReward\tExtraReward1\tExtraReward2\tSaleEnum\n"
          "a.coins\ta.coins\tConsumable\tiap1\tAddToCoinsX100\t\t\tiap1\n");
    EXPECT_EQ(helpers.GetSmallestGemPurchaseNeeded(10).ProductID(), "a.coins");  // row 0
    io::LogCapture log;
    Table("iaps",
          "AppleID\tGoogleID\tType\tProductEnum\tReward\tExtraReward1\tExtraReward2\tSaleEnum\n");
    EXPECT_FALSE(helpers.GetSmallestGemPurchaseNeeded(10).Reward);  // no rows: the empty row
}

// A booster costs InitialGemCost plus GemCostIncrease per earlier purchase: 100 + 3 x 50 = 250.
// The sum is held at INT_MAX, since a wrapped price could turn negative. Material of type 0 costs
// 0.01 gems a block, rounded up, so that a small amount is not free.
TEST_F(EconomyLookupTest, BoosterAndMaterialPrices) {
    EXPECT_EQ(helpers.GetNumBoosters(), 2);
    EXPECT_EQ(helpers.GetBoosterCost(0, 0), 50);
    EXPECT_EQ(helpers.GetBoosterCost(1, 3), 250);
    EXPECT_EQ(helpers.GetBoosterCost(1, INT_MAX), INT_MAX);     // held at the largest price
    EXPECT_EQ(helpers.GetBlockToGems(0, BigDouble(150.0)), 2);  // 1.5 rounded up
    EXPECT_EQ(helpers.GetBlockToGems(0, BigDouble(100.0)), 1);
    EXPECT_EQ(helpers.GetBlockToGems(0, BigDouble::ZERO), 0);
}

// INT_MAX serves as the price that refuses a purchase. For an unknown material it is returned even
// for an amount of zero, whereas a known material costs 0 then, so the row is checked before the
// amount.
TEST_F(EconomyLookupTest, APriceWithoutItsRowRefusesThePurchase) {
    io::LogCapture log;
    struct Case {
        int booster;
        int bought;
    };
    for (const Case c : {Case{2, 0}, Case{-1, 0}, Case{9, 3}}) {
        EXPECT_EQ(helpers.GetBoosterCost(c.booster, c.bought), INT_MAX) << c.booster;
    }
    for (const int type : {6, -1, 99}) {
        EXPECT_EQ(helpers.GetBlockToGems(type, BigDouble(1.0)), INT_MAX) << type;
        EXPECT_EQ(helpers.GetBlockToGems(type, BigDouble::ZERO), INT_MAX) << type;
    }
}

// The cost is the relic curve at the missing relics plus the missing blocks priced in gems. The
// relics stand at index 6. The curve begins at 25, which is why a complete holding still costs 25,
// and 150 missing grass adds 1.5 rounded up: 25 + 2 = 27.
TEST_F(EconomyLookupTest, CraftingGemsPriceWhatIsMissing) {
    struct Case {
        std::array<std::int64_t, 7> have;
        std::array<std::int64_t, 7> req;
        int gems;
    };
    const Case cases[] = {
        {{5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5}, 25},  // nothing missing still costs 25
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 5}, 50},
        {{0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 3}, 35},   // 25 + 0.4 x 25
        {{0, 0, 0, 0, 0, 0, 9}, {0, 0, 0, 0, 0, 0, 3}, 25},   // a surplus counts as nothing
        {{0, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, -1}, 26},  // 3 grass at 0.01 round up to 1
        {{0, 0, 0, 0, 0, 0, 0}, {150, 0, 0, 0, 0, 0, 0}, 27},
    };
    for (const Case& c : cases) {
        CraftingRequirement have;
        CraftingRequirement req;
        have.Resources = c.have;
        req.Resources = c.req;
        EXPECT_EQ(helpers.GetCraftingGemCost(have, req), c.gems);
    }
}

// Values between two points lie on a straight line, and the fraction is dropped. Salvage rises
// from 50 at 0 relics to 70 at 25, or 0.8 a relic, so 2 relics give 51.6, cut to 51. The missing
// curve stays level from 25 to 50 relics at 100 gems. From the last point on both hold 1000.
TEST_F(EconomyLookupTest, RelicCurvesInterpolateBetweenTheirPoints) {
    struct Case {
        double relics;
        int missing;
        int salvage;
    };
    const Case cases[] = {
        {0, 25, 50},       {1, 30, 50},   {2, 35, 51},    {5, 50, 54},     {25, 100, 70},
        {40, 100, 83},     {50, 100, 91}, {60, 112, 100}, {210, 306, 150}, {31540000, 1000, 1000},
        {1e9, 1000, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EconomyHelpers::MissingRelicsToGems().Evaluate(BigDouble(c.relics)), c.missing)
            << c.relics;
        EXPECT_EQ(EconomyHelpers::SalvageRelicsToGems().Evaluate(BigDouble(c.relics)), c.salvage)
            << c.relics;
    }
}

// A material's amount is read from row offset + level. Gear 0 at level 1 takes grass from row 1
// (70) and dirt from row 2 + 1 = 3 (68). At level 0 the relic price is -1, meaning none; gear 1
// has a jelly start of 2 and takes the 7 relics of that row instead. From level 1 its relics
// follow the formula in the "gears" table.
TEST_F(EconomyLookupTest, GearUpgradesCostTheirRecipesMaterialsAndRelics) {
    struct Case {
        int gear;
        int level;
        std::array<std::int64_t, 7> resources;
    };
    const Case cases[] = {
        {0, 0, {60, 60, 0, 0, 0, 0, -1}},  // no jelly start: -1 relics
        {0, 1, {70, 68, 0, 0, 0, 0, 1}},   // grass of row 1, dirt of row 3, 1.2 relics rounded
        {1, 0, {0, 0, 0, 35, 0, 0, 7}},    // the jelly start replaces the relic price
        {1, 1, {0, 0, 0, 40, 0, 0, 20}},   // 10 x 2 + 0.5 = 20.5, ties to even
        {1, 2, {0, 0, 0, 45, 0, 0, 40}},   // 40.5 to 40
        {2, 1, {0, 0, 0, 0, 0, 0, 4}},     // 3.5 to 4
    };
    for (const Case& c : cases) {
        EXPECT_EQ(helpers.GetGearUpgradeCost(c.gear, c.level).Resources, c.resources)
            << c.gear << " at " << c.level;
    }
    // Level 0 and below have no relic price, even for gear 1, so the 7 relics above come from the
    // jelly start alone.
    EXPECT_EQ(helpers.GetRelicCost(1, 0), -1);
    EXPECT_EQ(helpers.GetRelicCost(1, -3), -1);
}

// A missing row makes the requirement unreachable instead of free, both for the materials held and
// for the gem price. Gear 0 at level 2 fails because Dirt_2 would need row 2 + 2 = 4 and the table
// ends at 3; gear 1 at level 3 fails the same way with Stone_1.
TEST_F(EconomyLookupTest, AGearUpgradeWithoutItsRowsIsBeyondEveryHoldingAndGemPrice) {
    io::LogCapture log;
    Table("crafting_materials",
          "GearIndex\tJellyStartingpoint\tMaterial1\tMaterial2\tMaterial3\n"
          "0\t-1\tGrass_0\tDirt_2\t\n1\t2\tStone_1\t\t\n2\t-1\t\t\t\n3\t9\t\t\t\n");
    struct Case {
        int gear;
        int level;
        const char* why;
    };
    const Case cases[] = {
        {0, 2, "past \"crafting\""},          {1, 3, "past \"crafting\""},
        {3, 0, "jelly start past the table"}, {7, 1, "no \"crafting_materials\" row"},
        {-1, 1, "a negative gear"},
    };
    CraftingRequirement rich;
    // The holding is one below the largest 64-bit number in every slot, so just a requirement of
    // INT64_MAX itself can still refuse it.
    rich.Resources.fill(INT64_MAX - 1);
    for (const Case& c : cases) {
        const CraftingRequirement req = helpers.GetGearUpgradeCost(c.gear, c.level);
        EXPECT_FALSE(rich.Satisfies(req)) << c.why;
        EXPECT_EQ(helpers.GetCraftingGemCost(CraftingRequirement(), req), INT_MAX) << c.why;
    }
    // At level 1 the missing row gives the unreachable amount. At level 0 the answer -1 comes
    // first, without a look at the table.
    EXPECT_EQ(helpers.GetRelicCost(3, 1), INT64_MAX);  // no "gears" row
    EXPECT_EQ(helpers.GetRelicCost(3, 0), -1);         // level 0 needs no row
}

// The holding is the object the method is called on, and the requirement is the argument. One slot
// that is too low is enough to fail, however large the others are, and equal amounts pass. A
// requirement of -1 is met by an empty holding, which lets gear upgrades use it for "no relics
// needed".
TEST(CraftingRequirementTest, SatisfiesWhenNoAmountIsLower) {
    CraftingRequirement a;
    a.Resources = {1, 2, 3, 4, 5, 6, 7};
    CraftingRequirement b = a;
    EXPECT_TRUE(a.Satisfies(b));
    b.Resources[6] = 8;
    EXPECT_FALSE(a.Satisfies(b));
    EXPECT_TRUE(b.Satisfies(a));
    CraftingRequirement none;
    none.Resources[6] = -1;
    EXPECT_TRUE(CraftingRequirement().Satisfies(none));
}

}  // namespace
}  // namespace delve
