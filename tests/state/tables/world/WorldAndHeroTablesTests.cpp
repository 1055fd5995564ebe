// The tables of the mining world and the heroes: biomes, chunk generating, chunk maps, skills,
// heroes, boosters, perk milestones, mini milestones, tiers and ranks.
#include <gtest/gtest.h>

#include <string>

#include "state/tables/loading/ConfigLoadError.h"
#include "state/tables/world/BiomeParser.h"
#include "state/tables/world/BoosterParser.h"
#include "state/tables/world/ChunkGeneratingParser.h"
#include "state/tables/world/ChunkMapParser.h"
#include "state/tables/world/HeroParser.h"
#include "state/tables/world/PerkMilestoneParser.h"
#include "state/tables/world/SkillParser.h"
#include "state/tables/world/TierParser.h"

namespace delve {
namespace {

// Feeds short tab-separated texts to the world and hero parsers and compares the typed fields they
// return. Most tables skip their first line as a header, but a chunk map has none, and the perk
// milestone table keeps its levels there. A rejected cell raises ConfigLoadError, whose row and
// column count from zero, with a header line counting as row 0. The header below names the
// eighteen columns that the chunk generating tests share.
const char* kGenHeader =
    "Chunk\tMax\t4min\t4max\t2min\t2max\tGrass\tDirt\tWood\tStone\tMetal\tGold\tDmin\tDmax\tDchance"
    "\t"
    "Tmin\tTmax\tTchance\n";

TEST(BiomeTable, ReadsEveryColumnOfARow) {
    // The header names HP and Reward twice, so only the position tells block values from boss
    // values. The cells all differ, so reading a neighbouring column would show up in the checks.
    const auto biomes = BiomeParser::ParseBiomes(
        "Biome\tChunk\tHP\tReward\tMiniHP\tMiniReward\tHP\tReward\n"
        "2\t40\t1.5E+3\t12\t2E+4\t30\t3E+4\t7.5E+1\n");
    ASSERT_EQ(biomes.size(), 1u);
    EXPECT_EQ(biomes[0].BiomeIndex, 2);
    EXPECT_EQ(biomes[0].Chunk, 40);
    EXPECT_EQ(biomes[0].BlockHP, BigDouble(1500));
    EXPECT_EQ(biomes[0].BlockReward, BigDouble(12));
    EXPECT_EQ(biomes[0].MiniBossHP, BigDouble(20000));
    // The last cell, 7.5E+1, is the boss reward: 75.
    EXPECT_EQ(biomes[0].BossReward, BigDouble(75));
}

TEST(ChunkGeneratingTable, EighteenCellsGiveFiveMaterialsGrassToMetal) {
    const auto rows = ChunkGeneratingParser::ParseChunkGeneratings(
        std::string(kGenHeader) +
        "10\t42\t0\t1\t2\t3\t50\t35\t15\t4\t1\t6\t1\t2\t0.1\t1\t1\t0.05\n");
    ASSERT_EQ(rows.size(), 1u);
    const ChunkGeneratingConfig& row = rows[0];
    ASSERT_EQ(row.Materials.size(), 5u);
    // These are cells 6 to 10 of the row, counted from zero.
    const float weights[] = {50, 35, 15, 4, 1};
    for (int m = 0; m < 5; ++m) {
        // The place in the list must equal the number of the BlockType member, so reordering the
        // first five members fails here.
        EXPECT_EQ(ToUnderlying(row.Materials[m].Value), m);
        EXPECT_EQ(row.Materials[m].Weight, weights[m]);
    }
    EXPECT_EQ(row.MaxBlocks, 42);
    EXPECT_EQ(row.TwoBlockMax, 3);
    // Cell 11 is the gold average and not a sixth material in a row of this length.
    EXPECT_EQ(row.GoldBlockAverage, 6);
    // The comparison is exact, so the field must hold 0.1 rounded to a float; a double 0.1 would
    // not equal 0.1f.
    EXPECT_EQ(row.DiamondChance, 0.1f);
    EXPECT_EQ(row.TNTMax, 1);
    EXPECT_EQ(row.TNTChance, 0.05f);
}

TEST(ChunkGeneratingTable, ALongerRowListsItsFixedColumnsAsMaterialsToo) {
    // Nineteen cells: the material loop runs up to column 11, the gold column.
    const auto rows = ChunkGeneratingParser::ParseChunkGeneratings(
        std::string(kGenHeader) +
        "0\t30\t0\t0\t0\t1\t70\t30\t0\t0\t0\t4\t1\t1\t0.05\t0\t0\t0\t9\n");
    ASSERT_EQ(rows[0].Materials.size(), 6u);
    EXPECT_EQ(rows[0].Materials[5].Value, BlockType::Gold);
    // Cell 11 is used twice: its 4 is the weight of the sixth material and also the gold average
    // checked next. The trailing 9 only makes the row longer.
    EXPECT_EQ(rows[0].Materials[5].Weight, 4.0f);
    EXPECT_EQ(rows[0].GoldBlockAverage, 4);
}

TEST(ChunkGeneratingTable, AShortRowStops) {
    // Seventeen cells: the last column, Tchance, is missing.
    EXPECT_THROW(
        (void)ChunkGeneratingParser::ParseChunkGeneratings(
            std::string(kGenHeader) + "0\t30\t0\t0\t0\t1\t70\t30\t0\t0\t0\t4\t1\t1\t0.05\t0\t0\n"),
        ConfigLoadError);
}

TEST(ChunkMapTable, CellsAboveZeroAreSpotsRowByRow) {
    std::string text;
    // Eight rows of a single zero yield no spots and only push the next line down to row 8. Rows
    // may differ in length.
    for (int r = 0; r < 8; ++r) text += "0\n";
    text += "0\t4\t2\n";  // row 8, the floor line z = 0
    text += "-1\t1\n";
    const ChunkMapConfig map = ChunkMapParser::ParseChunkMap(text);
    ASSERT_EQ(map.ChunkMap.size(), 3u);
    // Column c lands at x = c - 5 and row r at z = 8 - r. The 4 in row 8, column 1 thus gives x =
    // -4, z = 0, and the cell value becomes the last member.
    EXPECT_EQ(map.ChunkMap[0], (SpawnSpot{-4, 0, 0, 4}));
    EXPECT_EQ(map.ChunkMap[1], (SpawnSpot{-3, 0, 0, 2}));
    // Row 9 gives z = -1. Its first cell, -1, is not above zero and so leaves no spot.
    EXPECT_EQ(map.ChunkMap[2], (SpawnSpot{-4, 0, -1, 1}));
    const auto clone = map.ChunkMapClone();
    ASSERT_EQ(clone.size(), 3u);
    // The clone gives this spot the weight 1, although its cell value, kept inside the spot, is 2.
    EXPECT_EQ(clone[1].Weight, 1.0f);
    EXPECT_EQ(clone[1].Value, map.ChunkMap[1]);
}

TEST(ChunkMapTable, AnEmptyCellAnywhereStops) {
    // The three texts hold an empty cell within a row, a blank line between rows, and a cell that
    // is no number. The line break at the end of a text is harmless, as the map above shows.
    for (const char* text : {"1\t\t1\n", "1\t1\n\n1\t1\n", "1\tx\n"}) {
        EXPECT_THROW((void)ChunkMapParser::ParseChunkMap(text), ConfigLoadError) << text;
    }
    // EXPECT_THROW cannot look into the exception, so it is caught by hand to check the position;
    // FAIL covers the case that nothing is thrown.
    try {
        (void)ChunkMapParser::ParseChunkMap("1\t1\n2\t\t4\n");
        FAIL();
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Row(), 1);
        EXPECT_EQ(error.Column(), 1);
    }
}

TEST(SkillTable, ReadsNameDurationCooldownAndLevel) {
    // Three different numbers make a mix-up of duration, cooldown and level visible.
    const auto skills = SkillParser::ParseSkills("Name\tDur\tCool\tLevel\nTapBoost\t30\t900\t60\n");
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0].Name, "TapBoost");
    EXPECT_EQ(skills[0].DurationSeconds, 30);
    EXPECT_EQ(skills[0].CoolDownSeconds, 900);
    EXPECT_EQ(skills[0].LevelReq, 60);
}

TEST(HeroTable, PutsCostMultiplierBeforeMilestoneMultiplier) {
    const auto rows = HeroParser::ParseHeros(
        "Index\tCategory\tUnlock\tCost\tCostMult\tMilestoneMult\tDamageMult\tDamage\n"
        "7\tAirRanged\t40\t4.25E+4\t1.085\t3\t1.03\t6.22E+3\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].HeroIndex, 7);
    EXPECT_EQ(rows[0].Category, HeroCategory::AirRanged);
    EXPECT_EQ(rows[0].UnlockAtChunk, 40);
    EXPECT_EQ(rows[0].InitialCost, BigDouble(42500));
    // Cell 4 holds 1.085 and cell 5 holds 3, so swapping the two multipliers fails here.
    EXPECT_EQ(rows[0].CostMultiplier, 1.085f);
    EXPECT_EQ(rows[0].MilestoneMultiplier, 3.0f);
    EXPECT_EQ(rows[0].DamageMultiplier, 1.03f);
    // 6.22 has no exact binary form, so this check allows a few units in the last place.
    EXPECT_DOUBLE_EQ(rows[0].InitialDamage.ToDouble(), 6220.0);
}

TEST(HeroTable, ACategoryThatIsNoMemberStops) {
    try {
        (void)HeroParser::ParseHeros("header\n1\tUnderground\t5\t1\t1\t1\t1\t1\n");
        FAIL();
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Row(), 1);
        EXPECT_EQ(error.Column(), 1);
        // The error carries the text of the offending cell as well as its position.
        EXPECT_EQ(error.Cell(), "Underground");
    }
}

TEST(BoosterTable, ReadsTheAmountAfterTheX) {
    const auto boosters = BoosterParser::ParseBoosters(
        "Id\tCost\tIncrease\tAmount\nDamage\t50\t10\tDamageMultiplierX0.5\n");
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(boosters[0].BoosterID, "Damage");
    EXPECT_EQ(boosters[0].InitialGemCost, 50);
    EXPECT_EQ(boosters[0].GemCostIncrease, 10);
    EXPECT_EQ(boosters[0].RewardAmount, 0.5f);
}

TEST(PerkMilestoneTable, TheFirstRowGivesTheLevelsAndEachHeroRowItsBonuses) {
    const std::string text =
        "Levels\t10\t25\t50\n"
        "0\tTapDamageX2\tNoneX0\tAllDamageX1.5\n"
        "1\tCompanionDamageX3\tBossTimeX2\tCompanionDamageX4\n";
    // Both functions get the same text: this one reads only the first line, the other only the
    // hero rows.
    EXPECT_EQ(PerkMilestoneParser::ParsePerkMilestonesLevels(text), (std::vector<int>{10, 25, 50}));
    const auto rows = PerkMilestoneParser::ParsePerkMilestones(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Hero, 1);
    ASSERT_EQ(rows[1].Items.size(), 3u);
    // Bonuses line up with the levels by index: item 1 of hero 1 belongs to level 25.
    EXPECT_EQ(rows[1].Items[1].BonusType, BonusTypeEnum::BossTime);
    // NoneX0 still takes up an item, which keeps the later bonuses aligned with their levels.
    EXPECT_EQ(rows[0].Items[1].BonusType, BonusTypeEnum::None);
    // Empty text gives an empty list and no error.
    EXPECT_TRUE(PerkMilestoneParser::ParsePerkMilestonesLevels("").empty());
}

TEST(MiniMilestoneTable, ReadsColumnZeroOfEveryRow) {
    // The last row has no Note cell and still loads, because just the first cell matters.
    const auto list = PerkMilestoneParser::ParseMiniMilestones(
        "Bonus\tNote\nTapDamageX2\tanything\nTapDamageX1.5\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Amount, 2.0f);
    EXPECT_EQ(list[1].Amount, 1.5f);
}

TEST(TierAndRankTables, ReadTheirRows) {
    const auto tiers = TierParser::ParseTiers("Tier\tBerries\tMult\n2\t3\t2.5\n");
    ASSERT_EQ(tiers.size(), 1u);
    EXPECT_EQ(tiers[0].BerryReq, 3);
    EXPECT_EQ(tiers[0].DamageMult, 2.5f);
    const auto ranks = TierParser::ParseRanks("Tier\tRank\n0\tNormal\n8\tPlatinum\n");
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[1].Rank, RankEnum::Platinum);
    // An unknown rank name stops the load.
    EXPECT_THROW((void)TierParser::ParseRanks("Tier\tRank\n0\tDiamond\n"), ConfigLoadError);
}

}  // namespace
}  // namespace delve
