// The price of the chosen upgrade step, the levels it buys and whether it is affordable.
#include "economy/heroes/HeroCostRunner.h"

#include <gtest/gtest.h>

#include "economy/upgrades/UpgradeRunner.h"
#include "tests/economy/heroes/HeroTestSupport.h"

namespace delve {
namespace {

class HeroCostRunnerTest : public testing::HeroTest {
protected:
    HeroCostRunnerTest() {
        Scene();
        upgrades = &UpgradeRunner::Construct();
    }
    HeroCostRunner& CostOf(int h) { return *team->GetOrCreateHeroCostRunner(h); }
    UpgradeRunner* upgrades = nullptr;
};

TEST_F(HeroCostRunnerTest, EachStepPricesItsLevels) {
    const EconomyHelpers& helpers = *EconomyHelpers::Instance();
    struct Case {
        UpgradeEnum step;
        int level;
        double coins;
        int levels;
        BigDouble cost;
    };
    const Case cases[] = {
        {UpgradeEnum::One, 7, 0, 1, helpers.GetUpgradeCost(1, 7)},
        // Up to the next tenth level: 7, 8 and 9 to reach 10.
        {UpgradeEnum::Ten, 7, 0, 3, helpers.GetUpgradeCostRepeat(1, 7, 3)},
        {UpgradeEnum::Ten, 10, 0, 10, helpers.GetUpgradeCostRepeat(1, 10, 10)},
        // Too few coins for one level: one level at its price.
        {UpgradeEnum::Max, 3, 1, 1, helpers.GetUpgradeCost(1, 3)},
        // Coins for many levels, but the purchase ends at the perk level 25.
        {UpgradeEnum::Max, 20, 1e30, 5, helpers.GetUpgradeCostRepeat(1, 20, 5)},
    };
    for (const Case& c : cases) {
        upgrades->SetUpgradeStep(c.step);
        Hero(1).Level.Value(c.level);
        Data().Coins.Value(BigDouble(c.coins));
        EXPECT_EQ(CostOf(1).LevelsToUpgrade.Value(), c.levels) << static_cast<int>(c.step);
        EXPECT_EQ(CostOf(1).Cost.Value(), c.cost) << static_cast<int>(c.step) << " " << c.level;
    }
}

TEST_F(HeroCostRunnerTest, AnUpgradeIsAvailableWhenFoundAndPaidForInFull) {
    HeroCostRunner& cost = CostOf(1);
    Hero(1).Level.Value(7);
    upgrades->SetUpgradeStep(UpgradeEnum::Ten);
    const BigDouble price = cost.Cost.Value();
    Data().Coins.Value(EconomyHelpers::Instance()->GetUpgradeCost(1, 7) * BigDouble(2.0));
    EXPECT_FALSE(cost.UpgradeAvailable.Value());  // covers part of the ten-step price only
    Data().Coins.Value(price);
    EXPECT_TRUE(cost.UpgradeAvailable.Value());  // exactly the price
    Hero(1).Level.Value(0);
    Data().Coins.Value(BigDouble(1e30));
    EXPECT_FALSE(cost.UpgradeAvailable.Value());  // a locked hero never
}

TEST_F(HeroCostRunnerTest, SwitchingTheStepChangesThePriceAtOnceAndNothingCostsBelowOne) {
    HeroCostRunner& cost = CostOf(1);
    Hero(1).Level.Value(1);
    Data().Coins.Value(BigDouble(1e30));
    const BigDouble one = cost.Cost.Value();
    upgrades->SetUpgradeStep(UpgradeEnum::Max);
    EXPECT_GT(cost.Cost.Value(), one);
    EXPECT_EQ(cost.LevelsToUpgrade.Value(), 19);  // 1 to the perk level 20
    upgrades->SetUpgradeStep(UpgradeEnum::One);
    EXPECT_EQ(cost.Cost.Value(), one);
    Table("heros",
          "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
          "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
          "0\tGroundMelee\t0\t0.25\t1\t1\t2\t1\n1\tGroundMelee\t0\t0.5\t1\t1\t2\t1\n"
          "2\tGroundMelee\t0\t0.5\t1\t1\t2\t1\n3\tGroundMelee\t0\t0.5\t1\t1\t2\t1\n");
    Hero(1).Level.Value(2);
    EXPECT_EQ(cost.Cost.Value(), BigDouble(1.0));
}

}  // namespace
}  // namespace delve
