// The registry of gears: one saved record per row, and the totals over all gears.
#include "economy/gear/GearCollectionRunner.h"

#include <gtest/gtest.h>

#include "tests/economy/gear/GearTestSupport.h"

namespace delve {
namespace {

// Builds scenes from saved levels and checks the totals that the registry derives from all gears.
// Each test seeds the player data or the table before Scene where the start matters, then changes
// one gear or the bank and reads the totals again.
class GearCollectionRunnerTest : public testing::GearTest {};

TEST_F(GearCollectionRunnerTest, EveryRowGetsItsSavedRecordAndTheLevelsAddUp) {
    Scene({2, 0, 1});
    EXPECT_EQ(Data().GearStates.size(), 6u);
    EXPECT_EQ(gears->GearLevels.Value(), 3);
    Gear(5).Level.Value(3);
    EXPECT_EQ(gears->GearLevels.Value(), 6);
    EXPECT_EQ(Data().GearStates[5]->Level.Value(), 3);  // the runner's level is the saved one
}

TEST_F(GearCollectionRunnerTest, TheLifetimeLevelSumOnlyRises) {
    Data().LifetimeGearLevels.Value(7);
    Scene({2, 3});
    // The loaded sum is 2 + 3 = 5, which must not pull the saved 7 down.
    EXPECT_EQ(Data().LifetimeGearLevels.Value(), 7);
    Gear(2).Level.Value(3);  // sum 8
    EXPECT_EQ(Data().LifetimeGearLevels.Value(), 8);
}

TEST_F(GearCollectionRunnerTest, AnyAvailableUpgradeAndNoneAfterPrestige) {
    Scene({3, 3, 3, 3, 3, 0});
    EXPECT_FALSE(gears->GearUpgradeAvailable.Value());
    EXPECT_TRUE(gears->NoUpgradeAvailableAfterPrestige.Value());
    // Banked grass counts both now and in the after-prestige preview, so one payment flips both
    // flags.
    Bank(0, 60);  // pays gear 5's crafting
    EXPECT_TRUE(gears->GearUpgradeAvailable.Value());
    EXPECT_FALSE(gears->NoUpgradeAvailableAfterPrestige.Value());
}

TEST_F(GearCollectionRunnerTest, AnEmptyTableHasNothingToUpgrade) {
    // Only the header row is given, and it has to be in place before Scene builds the gears.
    Table("gears",
          "GearIndex\tName\tCategory\tIcon\tUpgradeCostA\tUpgradeCostB\tUpgradeCostC\tMaxLevel\t"
          "Boost1\tBoost1Operator\tBoost1LevelUp\tBoost2\tBoost2Operator\tBoost2LevelUp\n");
    Scene();
    EXPECT_FALSE(gears->GearUpgradeAvailable.Value());
    EXPECT_TRUE(gears->NoUpgradeAvailableAfterPrestige.Value());
    EXPECT_EQ(gears->GearLevels.Value(), 0);
}

}  // namespace
}  // namespace delve
