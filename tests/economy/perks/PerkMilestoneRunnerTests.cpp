// Perks and mini milestones turned into the perk part of the combined bonuses, the main hero's
// tap factor and each hero's damage factor, following the heroes' levels in the run.
#include "economy/perks/PerkMilestoneRunner.h"

#include <gtest/gtest.h>

#include "platform/io/Log.h"

#include <vector>

#include "core/binding/PropertyManager.h"
#include "economy/heroes/HeroStateFactory.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Loads small perk and milestone tables before a runner is constructed. The tests then change hero
// levels and read the runner's reactive values, with no explicit update call in between.
class PerkMilestoneRunnerTest : public testing::EconomyTest {
protected:
    PerkMilestoneRunnerTest() {
        // Three hero rows, index 0 being the main hero and 1 and 2 companions, give the runner
        // three companion factor entries.
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n1\tGroundMelee\t5\t100\t2\t1\t1\t10\n"
              "2\tAirRanged\t12\t1000\t1.5\t1\t1\t10\n");
        // The header holds the levels at which perks are reached, and a row holds one hero's perks
        // as a kind and a factor. NoneX0 fills a place without a perk, so hero 2 gets its first
        // one at level 30.
        Table("perk_milestones",
              "Levels\t20\t25\t30\n"
              "0\tAllDamageX2\tBossTimeX5\tTapDamageX4\n"
              "1\tCompanionDamageX2\tAllDamageX3\tBossTimeX7\n"
              "2\tNoneX0\tNoneX0\tCompanionDamageX5\n");
        // The two lists differ in length, two entries against three, so that the wrap-around at
        // the end of a list can be told apart.
        Table("hero_mini_milestones", "Bonus\nTapDamageX1.5\nTapDamageX2\n");
        Table("companion_mini_milestones",
              "Bonus\nCompanionDamageX1.5\nCompanionDamageX2\nCompanionDamageX3\n");
    }
    static void Level(int hero, int level) {
        HeroStateFactory::GetOrCreateHeroState(hero).Level.Value(level);
    }
    static BigDouble Big(float v) { return BigDouble(static_cast<double>(v)); }
    // BonusMult is indexed by the numeric value of the bonus kind.
    BigDouble Entry(const PerkMilestoneRunner& r, BonusTypeEnum kind) const {
        return r.BonusMult[static_cast<int>(kind)].Value();
    }
};

TEST_F(PerkMilestoneRunnerTest, PerksCountWhileTheHerosLevelReachesThem) {
    Level(0, 0);
    Level(1, 0);
    Level(2, 0);
    PerkMilestoneRunner& runner = PerkMilestoneRunner::Construct();
    EXPECT_EQ(Entry(runner, BonusTypeEnum::AllDamage), BigDouble(1.0));
    // Boss time is summed over the perks and so starts from zero, while the factors that are
    // multiplied start from one.
    EXPECT_EQ(Entry(runner, BonusTypeEnum::BossTime), BigDouble::ZERO);
    EXPECT_EQ(Entry(runner, BonusTypeEnum::MaterialDrop), BigDouble(1.0));  // no perk of it

    Level(0, 20);
    EXPECT_EQ(Entry(runner, BonusTypeEnum::AllDamage), BigDouble(2.0));
    Level(1, 25);
    // Hero 0 at level 20 gives x2 and hero 1 at level 25 gives x3, so the product over the heroes
    // is 6.
    EXPECT_EQ(Entry(runner, BonusTypeEnum::AllDamage), Big(2.0f * 3.0f));
    Level(0, 30);
    Level(1, 30);
    // The two boss time perks add up to 12; multiplying them would give 35.
    EXPECT_EQ(Entry(runner, BonusTypeEnum::BossTime), Big(5.0f + 7.0f));
    EXPECT_EQ(Entry(runner, BonusTypeEnum::TapDamage), BigDouble(4.0));
    Level(0, 1);  // a prestige takes the perks of the run away
    // Hero 0 falls below level 20 and loses its x2 and its 5, leaving the x3 and the 7 of hero 1,
    // which is still at level 30.
    EXPECT_EQ(Entry(runner, BonusTypeEnum::AllDamage), BigDouble(3.0));
    EXPECT_EQ(Entry(runner, BonusTypeEnum::BossTime), BigDouble(7.0));
}

// A milestone falls on each tenth level, and the entry is (level / 10 - 1) modulo the list size.
// The main hero at 30 takes entries 0, 1 and 0, so 1.5 x 2 x 1.5 = 4.5. A companion at 40 skips 20
// and 30 and takes entries 0 and 3 mod 3 = 0, so 1.5 x 1.5 = 2.25.
TEST_F(PerkMilestoneRunnerTest, MiniMilestonesMultiplyInTurn) {
    const auto& hero = *Economies::Instance().HeroMiniMilestones();
    const auto& companion = *Economies::Instance().CompanionMiniMilestones();
    struct Case {
        const std::vector<BonusMultConfig>* list;
        int level;
        bool isHero;
        float expected;
    };
    const Case cases[] = {
        {&hero, 9, true, 1.0f},
        {&hero, 10, true, 1.5f},
        {&hero, 30, true, 1.5f * 2.0f * 1.5f},  // a x b x a
        {&hero, 20, true, 1.5f * 2.0f},         // the main hero keeps milestones on perk levels
        {&companion, 20, false, 1.5f},          // 20 is a perk level: skipped
        {&companion, 30, false, 1.5f},          // 30 too; the list position still moves on
        {&companion, 40, false, 1.5f * 1.5f},   // entry 3 mod 3
        {&companion, -10, false, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PerkMilestoneRunner::GetMiniDamageMult(*c.list, c.level, c.isHero).ToDouble(),
                  BigDouble(static_cast<double>(c.expected)).ToDouble())
            << c.level << (c.isHero ? " hero" : " companion");
    }
}

TEST_F(PerkMilestoneRunnerTest, TheTapAndCompanionFactorsFollowTheLevels) {
    // Level 9 is one short of the first milestone, so the runner starts with a neutral factor and
    // the step to 10 below must reach it after construction.
    Level(0, 9);
    Level(1, 0);
    Level(2, 0);
    PerkMilestoneRunner& runner = PerkMilestoneRunner::Construct();
    ASSERT_EQ(runner.CompanionDamageMult.size(), 3u);
    EXPECT_EQ(runner.MiniTapDamageMult.Value(), BigDouble(1.0));
    Level(0, 10);
    EXPECT_EQ(runner.MiniTapDamageMult.Value(), BigDouble(1.5));

    Level(1, 20);  // CompanionDamage perk x2, the milestone at 10 (20 is a perk level)
    // The perk and milestone factors are multiplied together: 2 x 1.5 = 3. For hero 2 below, the
    // same rule gives 5 x 1.5 = 7.5.
    EXPECT_EQ(runner.CompanionDamageMult[1].Value(), BigDouble(2.0) * BigDouble(1.5));
    Level(2, 30);  // perk x5 at 30; milestone 10 only
    EXPECT_EQ(runner.CompanionDamageMult[2].Value(), BigDouble(5.0) * BigDouble(1.5));
    // This static form takes the level as an argument and ignores the hero's current one. Level 29
    // is one below the perk at 30, although hero 2 itself stands at 30.
    EXPECT_EQ(PerkMilestoneRunner::GetDamageMult(BonusTypeEnum::CompanionDamage, 2, 29),
              BigDouble(1.0));
    // Of hero 1's three perks, the one of the requested kind counts; its x2 for companions and its
    // boss time leave the result at 3.
    EXPECT_EQ(PerkMilestoneRunner::GetDamageMult(BonusTypeEnum::AllDamage, 1, 100), BigDouble(3.0));
    io::LogCapture log;
    for (const int hero : {9, -1}) {  // no row: no perk factor
        EXPECT_EQ(PerkMilestoneRunner::GetDamageMult(BonusTypeEnum::AllDamage, hero, 100),
                  BigDouble(1.0))
            << hero;
    }
}

TEST_F(PerkMilestoneRunnerTest, ScreensFindTheRunnerByItsName) {
    PropertyManager& properties = PropertyManager::Construct();
    PerkMilestoneRunner& runner = PerkMilestoneRunner::Construct();
    // The lookup goes by type and must return the very same object, hence the comparison of
    // addresses.
    EXPECT_EQ(properties.RootContext(typeid(PerkMilestoneRunner)).As<PerkMilestoneRunner>(),
              &runner);
}

}  // namespace
}  // namespace delve
