/*
 * Checks that the loaded balance tables fit together and gathers the problems as ConfigIssue
 * records instead of stopping at the first one. Validate owns the issue list, wraps it in a
 * Checker that appends to it, and passes that Checker with the tables to one check function per
 * table or group of related tables. Each check makes sure a list exists before reading its rows,
 * so an empty or half-filled Economies yields issues and not a null dereference. Checks that
 * compare two tables skip the comparison when the other one is absent. The tables are only read,
 * so the order of the checks decides just the order of the issues.
 */
#include "state/tables/EconomiesValidator.h"

#include <string>

#include "core/numbers/BigDouble.h"
#include "state/enums/AdPlacement.h"
#include "state/enums/BoosterEnum.h"
#include "state/enums/ChestEnum.h"
#include "state/enums/IAPProductEnum.h"
#include "state/enums/RewardEnum.h"
#include "state/enums/SkillsEnum.h"
#include "state/enums/TournamentTier.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

// Data row i of a table with a header is row i + 1 of its text.
int HeaderRow(std::size_t index) {
    // Row 0 is the header, so index 0 gives row 1 and index 11 gives row 12.
    return static_cast<int>(index) + 1;
}

// Lists the reward kinds that pay coins, for the gambling check. A kind that is not named here
// counts as no coin reward, so a new coin kind must be added by hand.
bool IsCoinKind(RewardEnum kind) {
    switch (kind) {
        case RewardEnum::AddToCoins:
        case RewardEnum::AddToCoinsSmall:
        case RewardEnum::AddToCoinsMedium:
        case RewardEnum::AddToCoinsLarge:
        case RewardEnum::MultiplyCoins:
            return true;
        default:
            return false;
    }
}

// Appends findings to a list it does not own and offers the tests that several tables share. It
// holds no other state, so one instance serves all checks of a run.
class Checker {
public:
    // The list is kept by reference and must outlive the Checker.
    explicit Checker(std::vector<ConfigIssue>& issues) : m_issues(issues) {}

    // Row and column count from 0 in the table's text. A -1 means that the finding belongs to no
    // single row or column, such as a missing row or a wrong row count.
    void Issue(const std::string& table, int row, int column, std::string message) {
        m_issues.push_back({table, row, column, std::move(message)});
    }

    // A list that is none or empty; reports it and tells the caller to skip further checks.
    template <typename T>
    bool Missing(const std::string& table, const Economies::List<T>& list) {
        // The pointer is tested before the vector behind it is touched. The two cases get separate
        // messages: a null list was never loaded, an empty one was loaded from a text without data
        // rows.
        if (!list) {
            Issue(table, -1, -1, "the table has not been loaded");
            return true;
        }
        if (list->empty()) {
            Issue(table, -1, -1, "the table has no rows");
            return true;
        }
        return false;
    }

    // Look-ups take the last row whose first column is not above the value, so the rows must
    // start at 0 and ascend.
    template <typename T, typename Key>
    void StartsAtZeroAscending(const std::string& table, const std::vector<T>& rows, int column,
                               Key key, const char* what) {
        // front() needs at least one row, so callers run Missing first. Row 1 in the report is the
        // first data row below the header.
        if (key(rows.front()) != 0) {
            Issue(table, 1, column,
                  std::string("the first row must be for ") + what + " 0, the look-ups of " + what +
                      " 0 find no row otherwise");
        }
        // Neighbours are compared, and equal keys pass. Keys 0, 50, 20, 30 give one issue, at row
        // 3 for the 20, because 30 is again above its predecessor.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (key(rows[i]) < key(rows[i - 1])) {
                Issue(table, HeaderRow(i), column,
                      std::string("the rows must be in ascending order of ") + what);
            }
        }
    }

    // Tests that a weighted draw over the entries can work: no weight below 0 and a sum above 0.
    // An empty list sums to 0 and is reported as well. The caller supplies the cell, since the
    // weights may stand along a row or down a column.
    template <typename T>
    void PositiveTotal(const std::string& table, int row, int column,
                       const std::vector<WeightedObject<T>>& entries, const char* what) {
        float total = 0.0f;
        for (const auto& entry : entries) {
            // The negated comparison also catches NaN, for which every ordered comparison is
            // false; the test of the total below is written that way for the same reason.
            if (!(entry.Weight >= 0.0f)) {
                Issue(table, row, column, std::string("a weight of ") + what + " is negative");
            }
            // A negative weight still enters the sum, so weights 3 and -1 give one issue (total
            // 2), while 1 and -1 give two (total 0).
            total += entry.Weight;
        }
        if (!(total > 0.0f)) {
            Issue(table, row, column,
                  std::string("the weights of ") + what + " must add up to more than 0");
        }
    }

private:
    std::vector<ConfigIssue>& m_issues;
};

// The look-up key of this table is the chunk in column 1, not the biome index in column 0, which
// need only be 0 or more and may repeat.
void CheckBiomes(Checker& check, const Economies& e) {
    const std::string table = "biomes";
    if (check.Missing(table, e.Biomes())) return;
    const auto& rows = *e.Biomes();
    check.StartsAtZeroAscending(
        table, rows, 1, [](const BiomeConfig& b) { return b.Chunk; }, "chunk");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BiomeConfig& b = rows[i];
        // Pairs each hit point value with its text column so that one loop can test all three. The
        // pointers refer into the row itself, which stays in place during the check.
        const std::pair<const BigDouble*, int> positive[] = {
            {&b.BlockHP, 2}, {&b.MiniBossHP, 4}, {&b.BossHP, 6}};
        for (const auto& [value, column] : positive) {
            if (!(*value > BigDouble::ZERO)) {
                check.Issue(table, HeaderRow(i), column, "hit points must be above 0");
            }
        }
        if (b.BiomeIndex < 0) check.Issue(table, HeaderRow(i), 0, "the biome index is negative");
    }
}

// Serves both the ordinary and the boss table, which share one record type. The flag adds the two
// rules at the end of the loop that hold for boss arenas alone.
void CheckChunkGenerating(Checker& check, const std::string& table,
                          const Economies::List<ChunkGeneratingConfig>& list, bool boss) {
    if (check.Missing(table, list)) return;
    const auto& rows = *list;
    check.StartsAtZeroAscending(
        table, rows, 0, [](const ChunkGeneratingConfig& c) { return c.Chunk; }, "chunk");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ChunkGeneratingConfig& c = rows[i];
        const int row = HeaderRow(i);
        // The gold share of the medium blocks divides by the budget left after the large blocks.
        if (static_cast<long long>(c.MaxBlocks) - 64LL * c.FourBlockMax < 1) {
            // With MaxBlocks 200, a FourBlockMax of 3 leaves 200 - 192 = 8 units and passes, while
            // 4 leaves -56 and is reported. The arithmetic is done in long long so that a huge
            // cell value cannot overflow int.
            check.Issue(table, row, 1,
                        "MaxBlocks must leave at least 1 unit block after the most blocks of size "
                        "4 (64 units each)");
        }
        // Each entry holds a fewest and most pair and the column of the fewest, which is the one
        // reported even if the most is the wrong cell.
        const struct {
            int min, max, column;
            const char* what;
        } ranges[] = {{c.FourBlockMin, c.FourBlockMax, 2, "blocks of size 4"},
                      {c.TwoBlockMin, c.TwoBlockMax, 4, "blocks of size 2"},
                      {c.DiamondMin, c.DiamondMax, 12, "diamonds"},
                      {c.TNTMin, c.TNTMax, 15, "TNT blocks"}};
        for (const auto& r : ranges) {
            // A pair that passes has both ends at 0 or more, because the most is then not below
            // the fewest. Equal ends are fine and fix the number.
            if (r.min < 0 || r.min > r.max) {
                check.Issue(table, row, r.column,
                            std::string("the fewest ") + r.what +
                                " must be 0 or more and not above "
                                "the most");
            }
        }
        // The gold target is the average times a draw from 0.75 to 1.25, cut to an integer, and
        // one gold reward is the chunk's coins divided by that target: an average of 1 can
        // already be cut to no gold block at all.
        if (c.GoldBlockAverage < 2) {
            // For an average of 2 the lowest draw gives 2 * 0.75 = 1.5, cut to 1, so at least one
            // gold block remains to carry the coins.
            check.Issue(table, row, 11,
                        "GoldBlockAverage must be at least 2: the coins of a chunk are shared out "
                        "among its gold blocks, and a smaller average can leave none");
        }
        // Handled apart from the weights because an empty list would otherwise be reported as a
        // zero total, which hides the real cause.
        if (c.Materials.empty()) {
            check.Issue(table, row, 6, "the row has no material columns");
        } else {
            check.PositiveTotal(table, row, 6, c.Materials, "the materials");
        }
        // Material m stands in column 6 + m. The test compares enum values, so it relies on Metal
        // being the highest of the allowed block types; a forbidden type is reported even when its
        // weight is 0.
        for (std::size_t m = 0; m < c.Materials.size(); ++m) {
            if (ToUnderlying(c.Materials[m].Value) > ToUnderlying(BlockType::Metal)) {
                check.Issue(table, row, 6 + static_cast<int>(m),
                            "only Grass to Metal may be weighted materials");
            }
        }
        if (boss) {
            if (c.FourBlockMin < 1) {
                check.Issue(table, row, 2,
                            "a boss arena needs at least one block of size 4, the boss");
            }
            // One block of size 4 takes 4 * 4 * 4 = 64 units, so 65 is the smallest budget with
            // room for another block. When FourBlockMax is 1 or more, the budget test at the top
            // of the loop already demands this; here it also holds for a row whose FourBlockMax is
            // 0.
            if (c.MaxBlocks <= 64) {
                check.Issue(
                    table, row, 1,
                    "a boss arena needs ordinary blocks beside the boss, or its fight never "
                    "starts: MaxBlocks must be above 64");
            }
        }
    }
}

// Each map is a text of its own, so issues carry the key of the map, the prefix plus its index.
// Findings about the list as a whole are filed under map 0.
void CheckChunkMaps(Checker& check, const Economies& e) {
    const std::string prefix = Economies::kChunkMapKeyPrefix;
    if (!e.ChunkMaps()) {
        check.Issue(prefix + "0", -1, -1, "the chunk maps have not been loaded");
        return;
    }
    const auto& maps = *e.ChunkMaps();
    // A wrong count does not end the check: the maps that are there are still examined.
    if (maps.size() != static_cast<std::size_t>(Economies::kChunkMaps)) {
        check.Issue(prefix + "0", -1, -1,
                    "there must be " + std::to_string(Economies::kChunkMaps) + " chunk maps");
    }
    for (std::size_t m = 0; m < maps.size(); ++m) {
        const std::string table = prefix + std::to_string(m);
        bool anySpot = false;
        for (const SpawnSpot& spot : maps[m].ChunkMap) {
            anySpot = true;
            // Turns the spot's coordinates back into its text cell: X -5 is column 0 and X 4 is
            // column 9.
            const int column = spot.X + 5;
            // Z runs against the text: Z 8 is row 0 and Z -7 is row 15. A map has no header, so
            // HeaderRow is not used.
            const int row = 8 - spot.Z;
            if (column > 9 || row > 15) {
                check.Issue(table, row, column,
                            "the map is 10 columns by 16 rows; this cell is outside");
            }
        }
        if (!anySpot) check.Issue(table, -1, -1, "the map has no spot for a block");
    }
    // Guards maps[0] below; an empty list has already been reported by the count.
    if (maps.empty()) return;
    // A boss arena lays out on map 0 without its top left corner; the boss needs a spot for a
    // block of size 4 to be left.
    bool bossSpot = false;
    for (const SpawnSpot& spot : maps[0].ChunkMap) {
        // In text cells the cleared corner is columns 0 to 6 of rows 0 to 5, columns 0 to 2 of row
        // 6, and column 2 of rows 7 and 8. This must match the area a boss arena really clears, or
        // the check judges the wrong spots.
        const bool removed = (spot.X >= -5 && spot.X <= 1 && spot.Z >= 3 && spot.Z <= 8) ||
                             (spot.Z == 2 && spot.X >= -5 && spot.X <= -3) ||
                             (spot.X == -3 && (spot.Z == 1 || spot.Z == 0));
        // A single remaining spot that admits size 4 is enough.
        if (!removed && spot.MaxSize > 3) bossSpot = true;
    }
    if (!bossSpot) {
        check.Issue(prefix + "0", -1, -1,
                    "a boss arena needs a spot for a block of size 4 outside the cleared corner");
    }
}

// Skills are matched by name, so a row may stand anywhere as far as the enum is concerned; the
// order of the rows is bound to LevelReq instead.
void CheckSkills(Checker& check, const Economies& e) {
    const std::string table = "skills";
    if (check.Missing(table, e.Skills())) return;
    const auto& rows = *e.Skills();
    for (const auto& member : Members<SkillsEnum>()) {
        // NumSkills is a member of the enum but no skill, so it needs no row.
        if (member.value == SkillsEnum::NumSkills) continue;
        bool found = false;
        // The name must equal the enum member's spelling exactly; a difference in case counts as a
        // missing row.
        for (const SkillConfig& s : rows) found = found || s.Name == member.name;
        if (!found) {
            check.Issue(table, -1, 0, "no row for the skill " + std::string(member.name));
        }
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Skills that share a level requirement are accepted; only a drop is reported.
        if (rows[i].LevelReq < rows[i - 1].LevelReq) {
            check.Issue(table, HeaderRow(i), 3, "the rows must be in ascending order of LevelReq");
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].DurationSeconds < 0) {
            check.Issue(table, HeaderRow(i), 1, "a duration cannot be negative");
        }
        if (rows[i].CoolDownSeconds < 0) {
            check.Issue(table, HeaderRow(i), 2, "a cooldown cannot be negative");
        }
    }
}

// Ties each hero to its position in the table, then checks unlock order and the numbers that drive
// prices and damage.
void CheckHeroes(Checker& check, const Economies& e) {
    const std::string table = "heros";
    if (check.Missing(table, e.Heroes())) return;
    const auto& rows = *e.Heroes();
    if (rows.front().UnlockAtChunk != 0) {
        check.Issue(table, 1, 2, "the main hero (row 1) must be unlocked at chunk 0");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HeroConfig& h = rows[i];
        // The index column must repeat the row's position: indices 0, 1, 3 give an issue at row 3,
        // which must be hero 2.
        if (h.HeroIndex != static_cast<int>(i)) {
            check.Issue(
                table, HeaderRow(i), 0,
                "row " + std::to_string(HeaderRow(i)) + " must be hero " + std::to_string(i));
        }
        if (i > 0 && h.UnlockAtChunk < rows[i - 1].UnlockAtChunk) {
            check.Issue(table, HeaderRow(i), 2,
                        "the rows must be in ascending order of UnlockAtChunk");
        }
        // A purchase of several levels adds prices until the coins run out: a free level never
        // raises the sum.
        if (!(h.InitialCost > BigDouble::ZERO)) {
            check.Issue(table, HeaderRow(i), 3, "the initial cost must be above 0");
        }
        // Zero, negative values and NaN all fail this negated test, as they do for the damage
        // multiplier below.
        if (!(h.CostMultiplier > 0.0f)) {
            check.Issue(table, HeaderRow(i), 4, "the cost multiplier must be above 0");
        }
        if (!(h.DamageMultiplier > 0.0f)) {
            check.Issue(table, HeaderRow(i), 6, "the damage multiplier must be above 0");
        }
    }
}

// This table has two parts: row 0 lists the milestone levels, and each row below holds one hero's
// bonuses. The levels therefore take the place of a header, and HeaderRow still fits the hero
// rows.
void CheckPerks(Checker& check, const Economies& e) {
    const std::string table = "perk_milestones";
    if (!e.PerkMilestones() || e.PerkMilestones()->empty()) {
        check.Issue(table, 0, -1, "the first row must list the perk milestone levels");
        return;
    }
    const auto& levels = *e.PerkMilestones();
    for (std::size_t i = 1; i < levels.size(); ++i) {
        // Equal levels are reported too, unlike in the ascending checks of most other tables.
        // Level i stands in column i + 1.
        if (levels[i] <= levels[i - 1]) {
            check.Issue(table, 0, static_cast<int>(i) + 1, "the levels must ascend");
        }
    }
    if (!e.PerkMilestoneConfigs()) return;
    const auto& rows = *e.PerkMilestoneConfigs();
    // A hero table that is not loaded counts as 0 heroes, so its absence is reported once, by
    // CheckHeroes, and not again here.
    const std::size_t heroes = e.Heroes() ? e.Heroes()->size() : 0;
    // More rows than heroes are accepted; fewer would leave some hero without bonuses.
    if (rows.size() < heroes) {
        check.Issue(table, -1, -1,
                    "every hero needs a row: " + std::to_string(heroes) + " heroes, " +
                        std::to_string(rows.size()) + " rows");
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Hero != static_cast<int>(i)) {
            check.Issue(
                table, HeaderRow(i), 0,
                "row " + std::to_string(HeaderRow(i)) + " must be hero " + std::to_string(i));
        }
        // Bonuses and levels pair up by position, so both a shorter and a longer row fail: with 5
        // levels, 4 bonuses and 6 bonuses are each reported.
        if (rows[i].Items.size() != levels.size()) {
            check.Issue(table, HeaderRow(i), static_cast<int>(rows[i].Items.size()),
                        "a hero row needs one bonus per level of the first row (" +
                            std::to_string(levels.size()) + ")");
        }
    }
}

// Checks gears, their sets, their materials and the crafting steps against each other. All three
// Missing calls run before any comparison, so one pass names every absent table among them.
void CheckGear(Checker& check, const Economies& e) {
    const bool gears = !check.Missing("gears", e.Gears());
    const bool materials = !check.Missing("crafting_materials", e.CraftingMaterial());
    const bool crafting = !check.Missing("crafting", e.Crafting());
    if (gears) {
        const auto& rows = *e.Gears();
        if (rows.size() % 3 != 0) {
            check.Issue("gears", -1, -1,
                        "gears come in sets of three; the table has " +
                            std::to_string(rows.size()) + " rows");
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].GearIndex != static_cast<int>(i)) {
                check.Issue(
                    "gears", HeaderRow(i), 0,
                    "row " + std::to_string(HeaderRow(i)) + " must be gear " + std::to_string(i));
            }
            if (rows[i].MaxLevel < 1) {
                check.Issue("gears", HeaderRow(i), 7, "the highest level must be at least 1");
            }
        }
        // Multiplying the sets avoids a rounded division: 7 gears and 2 sets compare 6 with 7 and
        // are reported, although 7 / 3 gives 2. An unloaded set table is left to CheckGearSets.
        if (e.GearSets() && e.GearSets()->size() * 3 != rows.size()) {
            check.Issue("gear_set", -1, -1,
                        "every set holds three gears: " + std::to_string(rows.size()) +
                            " gears need " + std::to_string(rows.size() / 3) +
                            " sets, the table has " + std::to_string(e.GearSets()->size()));
        }
    }
    if (gears && materials && e.Gears()->size() != e.CraftingMaterial()->size()) {
        check.Issue(
            "crafting_materials", -1, -1,
            "gears and crafting materials match one to one: " + std::to_string(e.Gears()->size()) +
                " gears, " + std::to_string(e.CraftingMaterial()->size()) + " rows");
    }
    // Gears are not required from here on, because the loop has a fallback for a row without a
    // gear.
    if (!(materials && crafting)) return;
    const auto& rows = *e.CraftingMaterial();
    // The row count is made signed so that comparing it with a negative starting point does not
    // convert that value to a large unsigned one.
    const long long steps = static_cast<long long>(e.Crafting()->size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CraftingMaterialConfig& m = rows[i];
        const int row = HeaderRow(i);
        if (m.GearIndex != static_cast<int>(i)) {
            check.Issue("crafting_materials", row, 0,
                        "row " + std::to_string(row) + " must be gear " + std::to_string(i));
        }
        // The starting point is a row index from 0, so in a crafting table of 40 rows 39 is the
        // last that exists.
        if (m.JellyStartingpoint >= steps) {
            check.Issue("crafting_materials", row, 1, "the crafting table has no such row");
        }
        // Without a matching gear the highest level is taken as 1, which reduces the range test
        // below to the starting row alone.
        const int maxLevel = gears && i < e.Gears()->size() ? (*e.Gears())[i].MaxLevel : 1;
        const std::optional<MaterialData>* cells[] = {&m.Material1, &m.Material2, &m.Material3};
        for (int k = 0; k < 3; ++k) {
            // A material cell may be empty; it then has nothing to check.
            if (!*cells[k]) continue;
            const MaterialData& material = **cells[k];
            // Compares enum values, so it depends on Gold being the highest block type that may be
            // used for crafting.
            if (ToUnderlying(material.Type) > ToUnderlying(BlockType::Gold)) {
                check.Issue("crafting_materials", row, 2 + k,
                            "a crafting material must be one of Grass to Gold");
            }
            // Upgrades from level 0 to the highest level - 1 read the rows from the start on.
            const long long last = static_cast<long long>(material.StartingPoint) + maxLevel - 1;
            // A start of 10 and a highest level of 5 read rows 10 to 14, so the crafting table
            // needs at least 15 rows. The sum is formed in long long and cannot overflow int.
            if (material.StartingPoint < 0 || last >= steps) {
                check.Issue("crafting_materials", row, 2 + k,
                            "the upgrades to the highest level need crafting rows " +
                                std::to_string(material.StartingPoint) + " to " +
                                std::to_string(last) + "; the crafting table has " +
                                std::to_string(steps));
            }
        }
    }
}

// Set indices must follow the row positions, and sets may share an unlock chunk. The number of
// sets is compared with the gears in CheckGear.
void CheckGearSets(Checker& check, const Economies& e) {
    const std::string table = "gear_set";
    if (check.Missing(table, e.GearSets())) return;
    const auto& rows = *e.GearSets();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].SetIndex != static_cast<int>(i)) {
            check.Issue(
                table, HeaderRow(i), 0,
                "row " + std::to_string(HeaderRow(i)) + " must be set " + std::to_string(i));
        }
        if (i > 0 && rows[i].ChunkUnlockLevel < rows[i - 1].ChunkUnlockLevel) {
            check.Issue(table, HeaderRow(i), 1,
                        "the sets unlock in table order: the rows must ascend by ChunkUnlockLevel");
        }
    }
}

void CheckChests(Checker& check, const Economies& e) {
    const std::string table = "chests";
    const struct {
        const Economies::List<WeightedObject<ChestRewardConfig>>* list;
        ChestEnum chest;
    } chests[] = {{&e.KeyChest(), ChestEnum::KeyChest},
                  {&e.BronzeChest(), ChestEnum::BronzeChest},
                  {&e.SilverChest(), ChestEnum::SilverChest},
                  {&e.GoldChest(), ChestEnum::GoldChest}};
    for (const auto& c : chests) {
        // The four lists are filled from one text, so the first missing one ends the check rather
        // than repeating the same table's absence.
        if (check.Missing(table, *c.list)) return;
        const std::string what = "the " + ToString(c.chest);
        // Each chest has its own weight column, 2 plus the enum value, so this depends on the enum
        // values following the column order. The sum runs down that column, hence row -1.
        check.PositiveTotal(table, -1, 2 + ToUnderlying(c.chest), **c.list, what.c_str());
    }
}

// Both goal tables share one record type and one set of rules; a missing first table does not keep
// the second from being checked.
void CheckGoals(Checker& check, const Economies& e) {
    const struct {
        const char* table;
        const Economies::List<PlayerGoalConfig>* list;
    } tables[] = {{"tutorial_goals", &e.TutorialGoals()}, {"player_goals", &e.PlayerGoals()}};
    for (const auto& t : tables) {
        if (check.Missing(t.table, *t.list)) continue;
        for (std::size_t i = 0; i < (*t.list)->size(); ++i) {
            const PlayerGoalConfig& goal = (**t.list)[i];
            if (goal.Task == PlayerGoalTask::None) {
                check.Issue(t.table, HeaderRow(i), 3, "a goal of the task None has no measure");
            }
            // A star's progress divides by the amount between it and the star before (0 before
            // the first); the stars end at the first negative amount.
            BigDouble previous = BigDouble::ZERO;
            for (std::size_t star = 0; star < goal.StarReq.size(); ++star) {
                const BigDouble& amount = goal.StarReq[star];
                // The end mark is tested before the order, or the negative amount closing the
                // stars would itself be reported as too small.
                if (amount < BigDouble::ZERO) break;
                // Amounts 10, 10 fail at the second star, column 7, since the step between them
                // would be a division by 0.
                if (!(amount > previous)) {
                    check.Issue(t.table, HeaderRow(i), 6 + static_cast<int>(star),
                                "a star's amount must be above the one before it (above 0 for "
                                "the first)");
                }
                // Moves on even after a failure, so 10, 5, 7 gives one issue, for the 5.
                previous = amount;
            }
        }
    }
    check.Missing("goal_rewards", e.PlayerGoalRewards());
}

// Besides the berry divisor, this makes sure that four progress tables are loaded and have rows;
// for ranks and the mini milestones that is the whole check.
void CheckTiers(Checker& check, const Economies& e) {
    if (!check.Missing("tiers", e.Tiers())) {
        const auto& rows = *e.Tiers();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].BerryReq < 1) {
                check.Issue("tiers", HeaderRow(i), 1,
                            "the berries of a tier divide the berry progress: at least 1");
            }
        }
    }
    check.Missing("ranks", e.Ranks());
    check.Missing("companion_mini_milestones", e.CompanionMiniMilestones());
    check.Missing("hero_mini_milestones", e.HeroMiniMilestones());
}

// An empty list needs no message of its own, because the row count below reports it.
void CheckBoosters(Checker& check, const Economies& e) {
    const std::string table = "boosters";
    if (!e.Boosters()) {
        check.Issue(table, -1, -1, "the table has not been loaded");
        return;
    }
    // BoosterNum serves as the number of boosters, which holds as long as the real boosters are
    // numbered from 0 without gaps before it.
    const auto expected = static_cast<std::size_t>(ToUnderlying(BoosterEnum::BoosterNum));
    if (e.Boosters()->size() != expected) {
        check.Issue(table, -1, -1,
                    "row i is the booster of value i: the table needs " + std::to_string(expected) +
                        " rows, it has " + std::to_string(e.Boosters()->size()));
    }
}

// Checks that the shop items and bundles have offers, and that every bundle tier can be filled.
void CheckShop(Checker& check, const Economies& e) {
    const bool iaps = !check.Missing("iaps", e.IAPs());
    const bool tiers = !check.Missing("bundle_tiers", e.BundleTiers());
    // Dereferences the offer list without a test, so it may be called only when iaps is true; both
    // uses below are guarded by it.
    auto hasOffer = [&](IAPProductEnum product) {
        for (const IAPConfig& offer : *e.IAPs()) {
            if (offer.ProductEnum == product) return true;
        }
        return false;
    };
    if (iaps) {
        // Walks the enum by value from iap1 up to, but not including, productAmount. Every value
        // between must therefore be a real product with a row.
        for (int p = ToUnderlying(IAPProductEnum::iap1);
             p < ToUnderlying(IAPProductEnum::productAmount); ++p) {
            if (!hasOffer(static_cast<IAPProductEnum>(p))) {
                check.Issue("iaps", -1, 3,
                            "no row for the shop item " + ToString(static_cast<IAPProductEnum>(p)));
            }
        }
    }
    if (!tiers) return;
    const auto& rows = *e.BundleTiers();
    bool first = false;
    bool tierSeen[3] = {false, false, false};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BundleTierConfig& t = rows[i];
        first = first || t.ProductEnum == IAPProductEnum::bundle1;
        // The range is tested before the tier is used as an index, since tierSeen has three slots:
        // tier 1 is slot 0 and tier 3 is slot 2.
        if (t.BundleTier >= 1 && t.BundleTier <= 3) {
            tierSeen[t.BundleTier - 1] = true;
        } else {
            check.Issue("bundle_tiers", HeaderRow(i), 1, "bundle tiers are 1 to 3");
        }
        // Skipped when the offers are missing, as the list could be null and its absence is
        // already reported.
        if (iaps && !hasOffer(t.ProductEnum)) {
            check.Issue("bundle_tiers", HeaderRow(i), 0,
                        "the bundle " + ToString(t.ProductEnum) + " has no row in \"iaps\"");
        }
    }
    if (!first)
        check.Issue("bundle_tiers", -1, 0, "the rotation falls back to bundle1, which has no row");
    for (int tier = 0; tier < 3; ++tier) {
        if (!tierSeen[tier]) {
            check.Issue("bundle_tiers", -1, 1, "no bundle of tier " + std::to_string(tier + 1));
        }
    }
}

// Missing is not used here: an empty table is described more precisely by one issue for each
// placement without a row.
void CheckAds(Checker& check, const Economies& e) {
    const std::string table = "Ads/frequencies";
    if (!e.AdFrequencies()) {
        check.Issue(table, -1, -1, "the table has not been loaded");
        return;
    }
    for (const auto& member : Members<AdPlacement>()) {
        // None stands for no placement and needs no frequency row.
        if (member.value == AdPlacement::None) continue;
        bool found = false;
        for (const AdFrequencyConfig& f : *e.AdFrequencies())
            found = found || f.Placement == member.value;
        if (!found)
            check.Issue(table, -1, 0, "no row for the placement " + std::string(member.name));
    }
}

void CheckRewards(Checker& check, const Economies& e) {
    if (!check.Missing("gifts", e.Gifts())) {
        // The gifts form one draw over the whole table, so the issue names the weight column 1 and
        // no row.
        check.PositiveTotal("gifts", -1, 1, *e.Gifts(), "the gifts");
    }
    if (!check.Missing("gambling", e.Gamblings())) {
        const auto& rows = *e.Gamblings();
        check.StartsAtZeroAscending(
            "gambling", rows, 0, [](const GamblingConfig& g) { return g.Level; }, "level");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // As with the materials, an empty reward list gets its own message and skips the
            // weight test.
            if (rows[i].Rewards.empty()) {
                check.Issue("gambling", HeaderRow(i), 2, "a level needs at least one reward");
            } else {
                check.PositiveTotal("gambling", HeaderRow(i), 2, rows[i].Rewards, "the rewards");
            }
            // The gamble keeps no coin wallet: coins won there would be lost.
            for (std::size_t r = 0; r < rows[i].Rewards.size(); ++r) {
                // Rewards start at column 2, so a coin kind as the third reward is reported at
                // column 4. The weight plays no part: a coin reward of weight 0 is reported too.
                if (IsCoinKind(rows[i].Rewards[r].Value.Type)) {
                    check.Issue(
                        "gambling", HeaderRow(i), 2 + static_cast<int>(r),
                        "the gamble cannot pay coins: " + ToString(rows[i].Rewards[r].Value.Type) +
                            " has no place among its rewards");
                }
            }
            // Both ends are allowed: 0 never fails and 1 always does. NaN fails the comparisons
            // and is reported.
            if (!(rows[i].FailChance >= 0.0f && rows[i].FailChance <= 1.0f)) {
                check.Issue("gambling", HeaderRow(i), 1, "a fail chance lies between 0 and 1");
            }
        }
    }
    if (!check.Missing("tournaments", e.Tournaments())) {
        const auto& rows = *e.Tournaments();
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // Two brackets with the same rank are reported, and the first bracket may begin at any
            // rank.
            if (rows[i].Rank <= rows[i - 1].Rank) {
                check.Issue("tournaments", HeaderRow(i), 0, "the brackets must ascend by rank");
            }
        }
    }
    if (!check.Missing("tournamentTiers", e.TournamentTiers())) {
        // Only these three tiers are required; the order of their rows does not matter.
        for (const TournamentTier tier :
             {TournamentTier::Bronze, TournamentTier::Silver, TournamentTier::Gold}) {
            bool found = false;
            for (const TournamentTierConfig& t : *e.TournamentTiers())
                found = found || t.Tier == tier;
            if (!found)
                check.Issue("tournamentTiers", -1, 0, "no row for the tier " + ToString(tier));
        }
    }
}

}  // namespace

// Runs every check whatever the earlier ones found, so one call returns all findings, in the order
// of the calls below. An empty result means that the tables passed.
std::vector<ConfigIssue> EconomiesValidator::Validate(const Economies& e) {
    std::vector<ConfigIssue> issues;
    Checker check(issues);
    CheckBiomes(check, e);
    CheckChunkGenerating(check, "boss_chunk_generating", e.BossChunkGeneratings(), true);
    CheckChunkMaps(check, e);
    CheckChunkGenerating(check, "chunk_generating", e.ChunkGeneratings(), false);
    CheckSkills(check, e);
    CheckHeroes(check, e);
    CheckBoosters(check, e);
    CheckPerks(check, e);
    CheckTiers(check, e);
    CheckGear(check, e);
    CheckGoals(check, e);
    CheckGearSets(check, e);
    CheckChests(check, e);
    CheckShop(check, e);
    CheckAds(check, e);
    CheckRewards(check, e);
    return issues;
}

}  // namespace delve
