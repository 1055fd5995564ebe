// The shape checks that follow a load: each case breaks one table of the shipped set and expects
// the issue that names it.
#include "state/tables/EconomiesValidator.h"

#include <gtest/gtest.h>

#include <string>

#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"

namespace delve {
namespace {

// Checks the rules that a table can break although its cells all read well. A case starts from the
// whole shipped set read by this source, replaces one table with a short text and asks Validate
// for the issues. The replacement parses, so LoadTable accepts it and the trouble shows only in
// the validation that follows. One test body runs all cases, so a new rule usually needs a new
// BrokenTable row and no new code.
ConfigTextSource Shipped() {
    return ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config");
}

// One case: the text to put in, and the place and wording of the issue expected back. Plain C
// strings are enough, since the cases are literals that live for the whole run.
struct BrokenTable {
    // Becomes the last part of the test's name through the function at the end of the
    // instantiation. It must therefore be unique and made of letters and digits, without spaces or
    // dashes.
    const char* name;
    // The key whose table is replaced. It differs from the table the issue names when a rule spans
    // two tables: a crafting table cut to one row is reported at crafting_materials, row 1, column
    // 2, where the need for more rows arises.
    const char* key;
    // The full text, with a header line except for the chunk maps, which start with data at once.
    // Short column names such as B or HP do for tables read by position, while the gambling header
    // carries reward names and the perk_milestones header carries levels.
    const char* text;
    const char* table;  // the table the issue names
    // Counted in lines from 0, so in a table with a header the first data row is 1. It is -1 when
    // no single row is to blame, as for a missing row or a wrong number of rows.
    int row;
    // Counted from 0, or -1 when the issue concerns the table as a whole. A column can go with row
    // -1: the missing Goldfinger row is expected at row -1, column 0, the column where its name
    // would stand.
    int column;
    // A piece of the message and not all of it, so the wording around it can change without
    // touching the case.
    const char* fragment;
};

class Validation : public ::testing::TestWithParam<BrokenTable> {};

// Looks for the expected issue among those returned and does not check how many there are, because
// one replaced table may break more rules than the one under test.
TEST_P(Validation, NamesTheTableRowAndColumn) {
    const BrokenTable& c = GetParam();
    Economies economies;
    // Must come first. It fills the other tables, which the rules across tables compare against,
    // and if it ran later it would overwrite the broken one. It also validates and throws on an
    // issue, so the set is known to fit together before the replacement.
    economies.LoadConfigs(Shipped());
    // Reads this one table without validating it, which leaves the broken shape in place for the
    // next call. A text that did not parse would throw here and fail the test before any issue was
    // looked at.
    economies.LoadTable(c.key, c.text);
    // Hands back the issues as a list, where the check inside LoadConfigs throws them.
    const std::vector<ConfigIssue> issues = economies.Validate();
    bool found = false;
    for (const ConfigIssue& issue : issues) {
        // All four parts must match within one issue. The right row from one issue and the right
        // message from another do not count.
        if (issue.Table == c.table && issue.Row == c.row && issue.Column == c.column &&
            issue.Message.find(c.fragment) != std::string::npos) {
            found = true;
        }
    }
    // Gathered whether or not the match was found, but printed only on failure, so that the row,
    // column and wording actually reported can be read from the output.
    std::string all;
    for (const ConfigIssue& issue : issues) all += issue.Describe() + "\n";
    EXPECT_TRUE(found) << "got:\n" << all;
}

// Some numbers sit right at a limit. NoBudgetLeftAfterTheLargeBlocks allows two blocks of size 4,
// and 2 x 4 x 4 x 4 = 128 uses up its maximum of 128; ABossArenaOfTheBossAlone does the same with
// one such block and 64. AMapWiderThanTheChunk has eleven cells, so its last one, column 10, falls
// outside. StarsThatDoNotRise goes 10, 100, 100, and the third star, column 8, is reported because
// equal is not above. A good first row, as in ATierWithNegativeBerries, shows that later rows are
// checked too.
INSTANTIATE_TEST_SUITE_P(
    Tables, Validation,
    ::testing::Values(
        BrokenTable{"BiomesWithoutChunkZero", "biomes",
                    "B\tC\tHP\tR\tMHP\tMR\tBHP\tBR\n0\t5\t1\t1\t1\t1\t1\t1\n", "biomes", 1, 1,
                    "chunk 0"},
        BrokenTable{
            "BiomesOutOfOrder", "biomes",
            "B\tC\tHP\tR\tMHP\tMR\tBHP\tBR\n0\t0\t1\t1\t1\t1\t1\t1\n0\t9\t1\t1\t1\t1\t1\t1\n"
            "0\t3\t1\t1\t1\t1\t1\t1\n",
            "biomes", 3, 1, "ascending"},
        BrokenTable{"BlocksWithoutHitPoints", "biomes",
                    "B\tC\tHP\tR\tMHP\tMR\tBHP\tBR\n0\t0\t0\t1\t1\t1\t1\t1\n", "biomes", 1, 2,
                    "above 0"},
        BrokenTable{"NoBudgetLeftAfterTheLargeBlocks", "chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t128\t0\t2\t0\t1\t1\t1\t0\t0\t0\t4\t1\t1\t0.1\t0\t0\t0\n",
                    "chunk_generating", 1, 1, "MaxBlocks"},
        BrokenTable{"MiniBossWithoutHitPoints", "biomes",
                    "B\tC\tHP\tR\tMHP\tMR\tBHP\tBR\n0\t0\t1\t1\t-2\t1\t1\t1\n", "biomes", 1, 4,
                    "above 0"},
        BrokenTable{"BossWithoutHitPoints", "biomes",
                    "B\tC\tHP\tR\tMHP\tMR\tBHP\tBR\n0\t0\t1\t1\t1\t1\t0\t1\n", "biomes", 1, 6,
                    "above 0"},
        BrokenTable{"NoGoldBlocks", "chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t30\t0\t0\t0\t1\t1\t1\t0\t0\t0\t0\t1\t1\t0.1\t0\t0\t0\n",
                    "chunk_generating", 1, 11, "GoldBlockAverage"},
        BrokenTable{"AGoldAverageThatCanBeCutToNone", "chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t30\t0\t0\t0\t1\t1\t1\t0\t0\t0\t4\t1\t1\t0.1\t0\t0\t0\n"
                    "10\t30\t0\t0\t0\t1\t1\t1\t0\t0\t0\t1\t1\t1\t0.1\t0\t0\t0\n",
                    "chunk_generating", 2, 11, "GoldBlockAverage"},
        BrokenTable{"ABossArenaWithNegativeGold", "boss_chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t84\t1\t1\t0\t1\t1\t1\t0\t0\t0\t-3\t1\t1\t0.1\t0\t0\t0\n",
                    "boss_chunk_generating", 1, 11, "GoldBlockAverage"},
        BrokenTable{"ABudgetBelowZero", "chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t-5\t0\t0\t0\t1\t1\t1\t0\t0\t0\t4\t1\t1\t0.1\t0\t0\t0\n",
                    "chunk_generating", 1, 1, "MaxBlocks"},
        BrokenTable{"ATierWithNegativeBerries", "tiers",
                    "Tier\tBerries\tMult\n1\t50\t1\n2\t-4\t2\n", "tiers", 2, 1, "at least 1"},
        BrokenTable{"NoHeroMiniMilestones", "hero_mini_milestones", "Bonus\n",
                    "hero_mini_milestones", -1, -1, "no rows"},
        BrokenTable{"AGambleThatMultipliesCoins", "gambling",
                    "Level\tFail\tMultiplyCoins\tAddToGems\n0\t0.1\t1X30\t5X15\n", "gambling", 1, 2,
                    "MultiplyCoins"},
        BrokenTable{"AGambleThatAddsCoins", "gambling",
                    "Level\tFail\tAddToGems\tAddToCoinsLarge\n0\t0.1\t5X15\t1X1\n"
                    "3\t0.2\t5X15\t1X1\n",
                    "gambling", 2, 3, "AddToCoinsLarge"},
        BrokenTable{"NoMaterialWeight", "chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t30\t0\t0\t0\t1\t0\t0\t0\t0\t0\t4\t1\t1\t0.1\t0\t0\t0\n",
                    "chunk_generating", 1, 6, "add up"},
        BrokenTable{"ABossArenaWithoutTheBoss", "boss_chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t84\t0\t1\t0\t1\t1\t1\t0\t0\t0\t4\t1\t1\t0.1\t0\t0\t0\n",
                    "boss_chunk_generating", 1, 2, "the boss"},
        BrokenTable{"ABossArenaOfTheBossAlone", "boss_chunk_generating",
                    "Chunk\tMax\t4min\t4max\t2min\t2max\tG\tD\tW\tS\tM\tGold\tDmin\tDmax\tDc\tTmin"
                    "\tTmax\tTc\n"
                    "0\t64\t1\t1\t0\t0\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n",
                    "boss_chunk_generating", 1, 1, "beside the boss"},
        BrokenTable{"AMapWithoutRoomForTheBoss", "ChunkMaps/chunk_map_0", "2\t2\n1\t1\n",
                    "ChunkMaps/chunk_map_0", -1, -1, "size 4"},
        BrokenTable{"AMapWiderThanTheChunk", "ChunkMaps/chunk_map_2",
                    "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n", "ChunkMaps/chunk_map_2", 0, 10, "outside"},
        BrokenTable{"ASkillWithoutItsRow", "skills",
                    "Name\tD\tC\tL\nAutoMine\t30\t600\t10\nTeamBoost\t30\t900\t30\n"
                    "TapBoost\t30\t900\t60\nTNT\t1\t1800\t150\n",
                    "skills", -1, 0, "Goldfinger"},
        BrokenTable{"HeroesOutOfPlace", "heros",
                    "I\tC\tU\tCost\tCM\tMM\tDM\tD\n0\tGroundMelee\t0\t5\t1.09\t1\t1.035\t1\n"
                    "2\tAirMelee\t5\t10\t1.085\t1\t1.03\t1\n",
                    "heros", 2, 0, "must be hero 1"},
        BrokenTable{"AMainHeroLockedAtTheStart", "heros",
                    "I\tC\tU\tCost\tCM\tMM\tDM\tD\n0\tGroundMelee\t3\t5\t1.09\t1\t1.035\t1\n",
                    "heros", 1, 2, "chunk 0"},
        BrokenTable{"AFreeCompanion", "heros",
                    "I\tC\tU\tCost\tCM\tMM\tDM\tD\n0\tGroundMelee\t0\t5\t1.09\t1\t1.035\t1\n"
                    "1\tAirMelee\t5\t0\t1.085\t1\t1.03\t1\n",
                    "heros", 2, 3, "initial cost"},
        BrokenTable{"AMainHeroPaidToLevel", "heros",
                    "I\tC\tU\tCost\tCM\tMM\tDM\tD\n0\tGroundMelee\t0\t-5\t1.09\t1\t1.035\t1\n",
                    "heros", 1, 3, "initial cost"},
        BrokenTable{"APriceThatNeverGrows", "heros",
                    "I\tC\tU\tCost\tCM\tMM\tDM\tD\n0\tGroundMelee\t0\t5\t0\t1\t1.035\t1\n", "heros",
                    1, 4, "cost multiplier"},
        BrokenTable{"SixBoosters", "boosters",
                    "Id\tC\tI\tA\na\t1\t1\tX0.1\nb\t1\t1\tX0.1\nc\t1\t1\tX0.1\nd\t1\t1\tX0.1\n"
                    "e\t1\t1\tX0.1\nf\t1\t1\tX0.1\n",
                    "boosters", -1, -1, "needs 7 rows"},
        BrokenTable{"PerkRowsShorterThanTheLevels", "perk_milestones",
                    "Levels\t10\t25\n0\tTapDamageX2\n", "perk_milestones", 1, 1,
                    "one bonus per level"},
        BrokenTable{"NoMiniMilestones", "companion_mini_milestones", "Bonus\n",
                    "companion_mini_milestones", -1, -1, "no rows"},
        BrokenTable{"ATierWithoutBerries", "tiers", "Tier\tBerries\tMult\n1\t0\t1\n", "tiers", 1, 1,
                    "at least 1"},
        BrokenTable{"GearsWithoutTheirCraftingRows", "crafting_materials",
                    "Gear\tJelly\tM1\tM2\tM3\n0\t-1\tGrass_0\t\t\n", "crafting_materials", -1, -1,
                    "one to one"},
        BrokenTable{"ACraftingTableTooShortForTheHighestLevel", "crafting",
                    "Step\tRelics\tG\tD\tW\tS\tM\tGold\n0\t1\t1\t1\t1\t1\t1\t0\n",
                    "crafting_materials", 1, 2, "crafting rows"},
        BrokenTable{"GearSetsThatDoNotHoldTheGears", "gear_set",
                    "Set\tUnlock\tBonus\n0\t0\tAllDamageX1.3\n", "gear_set", -1, -1, "three gears"},
        BrokenTable{"AChestThatCannotBeDrawnFrom", "chests",
                    "Reward\tRarity\tK\tB\tS\tG\nAddToGemsX5\tCommon\t1\t0\t1\t1\n", "chests", -1,
                    3, "BronzeChest"},
        BrokenTable{"ATutorialGoalWithoutAMeasure", "tutorial_goals",
                    "ID\tA\tG\tTask\tP\tL\tS1\tS2\tS3\tS4\tS5\nTutorial.Start\t\t\tNone\t\t0\t1\t-"
                    "1\t-1\t-1\t-1\n",
                    "tutorial_goals", 1, 3, "no measure"},
        BrokenTable{"AFirstStarOfNothing", "player_goals",
                    "ID\tA\tG\tTask\tP\tL\tS1\tS2\tS3\tS4\tS5\nTap\t\t\tTapBlocks\t\t0\t0\t10\t-"
                    "1\t-1\t-1\n",
                    "player_goals", 1, 6, "above the one before"},
        BrokenTable{"StarsThatDoNotRise", "player_goals",
                    "ID\tA\tG\tTask\tP\tL\tS1\tS2\tS3\tS4\tS5\nTap\t\t\tTapBlocks\t\t0\t10\t100\t"
                    "100\t1000\t-1\n",
                    "player_goals", 1, 8, "above the one before"},
        BrokenTable{"ATutorialStarOfNothing", "tutorial_goals",
                    "ID\tA\tG\tTask\tP\tL\tS1\tS2\tS3\tS4\tS5\nTutorial.Tap\t\t\tTapBlocks\t\t0\t"
                    "0\t-1\t-1\t-1\t-1\n",
                    "tutorial_goals", 1, 6, "above the one before"},
        BrokenTable{"AMissingShopItem", "iaps",
                    "A\tG\tT\tP\tR\tE1\tE2\tS\na\ta\tConsumable\tiap1\tAddToGemsX100\t\t\tiap1\n",
                    "iaps", -1, 3, "iap2"},
        BrokenTable{"ATierWithoutBundles", "bundle_tiers", "P\tT\nbundle1\t1\nbundle4\t2\n",
                    "bundle_tiers", -1, 1, "tier 3"},
        BrokenTable{"AMissingAdPlacement", "Ads/frequencies", "P\tC\tD\nDrill\t7\t5\n",
                    "Ads/frequencies", -1, 0, "LevelSkip"},
        BrokenTable{"GamblingNotStartingAtLevelZero", "gambling",
                    "Level\tFail\tAddToGems\n1\t0.1\t5X1\n", "gambling", 1, 0, "level 0"},
        BrokenTable{"BracketsOutOfOrder", "tournaments",
                    "Rank\tAddToGems\tAddToMedals\tAddToBerries\n5\t1\t1\t1\n3\t1\t1\t1\n",
                    "tournaments", 2, 0, "ascend"},
        BrokenTable{"AMissingTrophyTier", "tournamentTiers",
                    "Tier\tBonus\tReq\nBronze\tAllDamageX1.5\t100\nGold\tAllDamageX2\t800\n",
                    "tournamentTiers", -1, 0, "Silver"}),
    [](const ::testing::TestParamInfo<BrokenTable>& info) { return info.param.name; });

}  // namespace
}  // namespace delve
