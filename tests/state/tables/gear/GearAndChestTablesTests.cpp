// The tables of gear, gear sets, crafting, chests and drills.
#include <gtest/gtest.h>

#include <string>

#include "state/tables/cells/CraftingMaterialParser.h"
#include "state/tables/gear/ChestParser.h"
#include "state/tables/gear/CraftingParser.h"
#include "state/tables/gear/DrillParser.h"
#include "state/tables/gear/GearParser.h"
#include "state/tables/loading/ConfigLoadError.h"

namespace delve {
namespace {

// Runs small tables, written as tab separated text with one header line, through the gear,
// crafting, chest and drill parsers and checks the rows that come back. Rows and columns in a
// ConfigLoadError count from 0 with the header as row 0, so the first data row is row 1. The cell
// parsers do the work inside compound cells, and their failures reach the caller as
// ConfigLoadError. This header names the 14 gear columns, 0 to 13, and is put in front of the rows
// of both gear tests.
const char* kGearHeader =
    "Index\tName\tCategory\tIcon\tA\tB\tC\tMax\tBoost1\tOp1\tUp1\tBoost2\tOp2\tUp2\n";

// Name and Icon hold "anything" to show that their text has no effect on the result.
TEST(GearTable, ReadsBothBoostsAndSkipsTheUnreadColumns) {
    const auto gears =
        GearParser::ParseGears(std::string(kGearHeader) +
                               "4\tanything\tBasecamp\tanything\t1.5\t1.2\t0\t40\tAllDamageX1."
                               "1\tAdd\t0.05\tBossTimeX2\tAdd\t0.5\n");
    ASSERT_EQ(gears.size(), 1u);
    const GearConfig& g = gears[0];
    EXPECT_EQ(g.GearIndex, 4);
    EXPECT_EQ(g.Category, GearCategory::Basecamp);
    EXPECT_EQ(g.UpgradeCostA, 1.5f);
    EXPECT_EQ(g.UpgradeCostB, 1.2f);
    EXPECT_EQ(g.MaxLevel, 40);
    EXPECT_EQ(g.Boost1.Mult.BonusType, BonusTypeEnum::AllDamage);
    // The cell reads AllDamageX1.1: its text is spread over two adjacent string literals, which
    // C++ joins into one.
    EXPECT_EQ(g.Boost1.Mult.Amount, 1.1f);
    EXPECT_EQ(g.Boost1.LevelUpAmount, 0.05f);
    EXPECT_EQ(g.Boost2.Mult.BonusType, BonusTypeEnum::BossTime);
    EXPECT_EQ(g.Boost2.Operator, BoostOperatorEnum::Add);
}

TEST(GearTable, AnOperatorOtherThanAddStops) {
    try {
        (void)GearParser::ParseGears(std::string(kGearHeader) +
                                     "0\tx\tHero\tx\t1\t1.2\t0\t40\tAllDamageX1.1\tMultiply\t0.05\t"
                                     "BossTimeX2\tAdd\t0.5\n");
        FAIL();
    } catch (const ConfigLoadError& error) {
        // Column 9 is Op1, right after the Boost1 cell in column 8. The error carries the operator
        // as it was written.
        EXPECT_EQ(error.Column(), 9);
        EXPECT_EQ(error.Cell(), "Multiply");
    }
}

TEST(GearSetTable, ReadsIndexUnlockAndBonus) {
    const auto sets = GearParser::ParseGearSets(
        "Set\tUnlock\tBonus\n0\t0\tAllDamageX1.3\n1\t15\tMaterialDropX1.3\n");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].ChunkUnlockLevel, 15);
    EXPECT_EQ(sets[1].Bonus.BonusType, BonusTypeEnum::MaterialDrop);
}

TEST(CraftingTable, ReadsRelicsAndSixMaterials) {
    const auto steps = CraftingParser::ParseCrafting(
        "Step\tRelics\tG\tD\tW\tS\tM\tGold\n0\t3\t60\t45\t36\t30\t15\t0\n"
        "1\t3\t70\t52\t42\t35\t17\t9000000000\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].Relics, 3);
    // Materials is indexed by the number behind BlockType, not by table column. Stone is the S
    // column, the sixth cell of the row, and holds 30 in step 0.
    EXPECT_EQ(steps[0].Materials[ToUnderlying(BlockType::Stone)], 30);
    // 9000000000 is above 2147483647, the largest 32-bit signed integer, so the material counts
    // need a 64-bit type.
    EXPECT_EQ(steps[1].Materials[ToUnderlying(BlockType::Gold)], 9000000000LL);
}

TEST(CraftingMaterialTable, ReadsUpToThreeMaterialsAndEmptyCellsAreNone) {
    // The tab before the line feed matters: it opens a fifth, empty cell for M3. Without it the
    // row would have four cells and stop, as the next test shows.
    const auto rows = CraftingMaterialParser::ParseCraftingMaterial(
        "Gear\tJelly\tM1\tM2\tM3\n3\t-1\tGrass_0\tStone_2\t\n");
    ASSERT_EQ(rows.size(), 1u);
    const CraftingMaterialConfig& row = rows[0];
    EXPECT_EQ(row.GearIndex, 3);
    EXPECT_EQ(row.JellyStartingpoint, -1);
    ASSERT_TRUE(row.Material1.has_value());
    EXPECT_EQ(row.Material1->Type, BlockType::Grass);
    // Starting point 0 is a real value and differs from a missing material, which is an empty
    // optional.
    EXPECT_EQ(row.Material1->StartingPoint, 0);
    ASSERT_TRUE(row.Material2.has_value());
    EXPECT_EQ(row.Material2->Type, BlockType::Stone);
    EXPECT_EQ(row.Material2->StartingPoint, 2);
    EXPECT_FALSE(row.Material3.has_value());
}

TEST(CraftingMaterialTable, ARowOfFourCellsStopsWithAnIndexError) {
    // The last line has no tab after its fourth cell, so the row has only four cells.
    try {
        (void)CraftingMaterialParser::ParseCraftingMaterial(
            "Gear\tJelly\tM1\tM2\tM3\n3\t-1\tGrass_0\tStone_2");
        FAIL();
    } catch (const ConfigLoadError& error) {
        // Cells 0 to 3 are present, so the first index out of range is 4, the M3 column.
        EXPECT_EQ(error.Row(), 1);
        EXPECT_EQ(error.Column(), 4);
        EXPECT_NE(error.Reason().find("Index was out of range"), std::string::npos);
    }
    // Here the row has all five cells, but "Stone" lacks its underscore and number. The cell error
    // reaches the caller as a ConfigLoadError.
    EXPECT_THROW((void)CraftingMaterialParser::ParseCraftingMaterial("h\n3\t-1\tStone\t\t\n"),
                 ConfigLoadError);
}

TEST(ChestTable, EveryRowEntersEachChestWithItsOwnWeight) {
    const std::string text =
        "Reward\tRarity\tKey\tBronze\tSilver\tGold\n"
        "AddToGemsX5\tRare\t0\t5\t0\t1\n"
        "MultiplyCoinsX1\tCommon\t3\t3\t3\t3\n";
    // The first index is the number behind ChestEnum and the second the data row. The Bronze
    // column holds 5 and 3, hence {5, 3}. The enum therefore has to run key, bronze, silver, gold
    // from 0.
    const float expected[4][2] = {{0, 3}, {5, 3}, {0, 3}, {1, 3}};
    for (ChestEnum chest : {ChestEnum::KeyChest, ChestEnum::BronzeChest, ChestEnum::SilverChest,
                            ChestEnum::GoldChest}) {
        const auto entries = ChestParser::ParseChests(text, chest);
        // Rows of weight 0 are kept: the key and silver chests still get two entries although
        // AddToGemsX5 weighs 0 there.
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].Weight, expected[ToUnderlying(chest)][0]);
        EXPECT_EQ(entries[1].Weight, expected[ToUnderlying(chest)][1]);
        EXPECT_EQ(entries[0].Value.Reward.Type, RewardEnum::AddToGems);
        EXPECT_EQ(entries[0].Value.Reward.Amount, BigDouble(5));
        EXPECT_EQ(entries[0].Value.Rarity, RarityEnum::Rare);
    }
}

TEST(DrillTable, EmptyRewardsAreRowsWithoutReward) {
    // Level 3 stands in two rows, and both are kept in table order. The row "3\t" has two cells,
    // the second one empty, so it loads without a reward.
    const auto drills =
        DrillParser::ParseDrills("Level\tReward\n1\tAddToCoinsX1\n3\t\n3\tAddToKeysX5\n");
    ASSERT_EQ(drills.size(), 3u);
    EXPECT_EQ(drills[0].Reward->Type, RewardEnum::AddToCoins);
    EXPECT_FALSE(drills[1].Reward.has_value());
    EXPECT_EQ(drills[2].Level, 3);
    // A row of one cell lacks the reward column, which is taken from the row directly.
    EXPECT_THROW((void)DrillParser::ParseDrills("Level\tReward\n1\n"), ConfigLoadError);
}

}  // namespace
}  // namespace delve
