// One gear's boosts by level, its upgrade availability from banked materials, and the counting
// of crafted gears.
#include "economy/gear/GearRunner.h"

#include <gtest/gtest.h>

#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

class GearRunnerTest : public testing::GearTest {};

TEST_F(GearRunnerTest, BoostsAreTheKindsIdentityUntilCraftedThenGrowPerLevel) {
    Scene();
    struct Case {
        int level;
        float boost1;  // AllDamage 1.1, +0.05 per level
        float boost2;  // BossTime 5 s, +2 s per level
    };
    const Case cases[] = {
        {0, 1.0f, 0.0f},
        {1, 1.1f, 5.0f},
        {3, 0.05f * 2.0f + 1.1f, 9.0f},
    };
    for (const Case& c : cases) {
        Gear(0).Level.Value(c.level);
        EXPECT_EQ(Gear(0).Boost1Amount.Value(), c.boost1) << "level " << c.level;
        EXPECT_EQ(Gear(0).Boost2Amount.Value(), c.boost2) << "level " << c.level;
    }
    EXPECT_FLOAT_EQ(Gear(0).Boost1Amount.Value(), 1.2f);
}

TEST_F(GearRunnerTest, UpgradesAreAvailableWhenTheBankedMaterialsPayAndBelowTheMaximum) {
    Scene();
    GearRunner& gear = Gear(0);
    EXPECT_EQ(gear.UpgradeRequirement.Value().Resources[0], 60);
    Bank(0, 59);
    EXPECT_FALSE(gear.UpgradeAvailable.Value());
    Bank(0, 60);
    EXPECT_TRUE(gear.UpgradeAvailable.Value());
    gear.Level.Value(1);  // the next level costs 70
    EXPECT_FALSE(gear.UpgradeAvailable.Value());
    Bank(0, 1000);
    gear.Level.Value(3);
    EXPECT_TRUE(gear.MaxLevelReached.Value());
    EXPECT_FALSE(gear.UpgradeAvailable.Value());
    EXPECT_FALSE(gear.UpgradeAfterPrestigeAvailable.Value());
    // The gem price (the missing relic) does not look at the maximum.
    const int price = gear.UpgradeGemCost.Value();
    EXPECT_GT(price, 0);
    Data().Gems.Value(price - 1);
    EXPECT_FALSE(gear.UpgradeAvailableWithGems.Value());
    Data().Gems.Value(price);
    EXPECT_TRUE(gear.UpgradeAvailableWithGems.Value());
}

TEST_F(GearRunnerTest, ALevelPastTheCraftingTablesCannotBePaidFor) {
    Scene();
    BankGrassAndStone(1000000);
    Bank(6, 1000000);
    Gear(0).Level.Value(9);
    EXPECT_FALSE(Gear(0).UpgradeAvailable.Value());
    EXPECT_FALSE(Gear(0).UpgradeAfterPrestigeAvailable.Value());
    EXPECT_FLOAT_EQ(Gear(0).Boost2Amount.Value(), 21.0f);  // boosts still follow the level
}

TEST_F(GearRunnerTest, WhatTheBackpackWouldBankCountsForAfterPrestigeUpgrades) {
    Scene();
    Bank(0, 20);
    Data().BlocksInBackpack[0].Value(39);
    EXPECT_FALSE(Gear(1).UpgradeAfterPrestigeAvailable.Value());
    Data().BlocksInBackpack[0].Value(40);
    EXPECT_TRUE(Gear(1).UpgradeAfterPrestigeAvailable.Value());
    EXPECT_FALSE(Gear(1).UpgradeAvailable.Value());
}

TEST_F(GearRunnerTest, OnlyCraftingsAfterLoadingCountAsNewGears) {
    Data().LifetimeGears.Value(2);
    Scene({1, 3, 0});
    EXPECT_EQ(Data().LifetimeGears.Value(), 2);  // loaded crafted gears are not counted again
    Gear(2).Level.Value(1);
    Gear(2).Level.Value(2);
    EXPECT_EQ(Data().LifetimeGears.Value(), 3);
}

}  // namespace
}  // namespace delve
