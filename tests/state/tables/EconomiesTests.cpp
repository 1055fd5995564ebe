// The economy tables as a whole: the shipped set, the load order's failure rule, final line
// feeds, and the table keys.
#include "state/tables/Economies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/config/ProductSettings.h"
#include "core/config/StringCache.h"
#include "core/settings/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/io/Json.h"
#include "state/tables/loading/ConfigLoadError.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "state/tables/loading/ConfigValidationError.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

// Loads the economy tables from the repository's own content and checks what the game relies on in
// them, then feeds damaged texts to see how a load fails. A text source maps a table key to its
// text or to none, and this one reads the content/config folder. ShippedText and ShippedWith build
// edited variants on top of it. The results go through LoadConfigs, which reads the whole set in a
// fixed order and then validates it, or through LoadTable, which reads a single table.
ConfigTextSource Shipped() {
    return ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config");
}

// Gives the text of a single table, for tests that edit it before loading it again.
std::string ShippedText(const std::string& key) {
    return ConfigTextSources::Require(Shipped(), key);
}

// The shipped set with some tables replaced.
ConfigTextSource ShippedWith(std::map<std::string, std::string> replaced) {
    // The replaced tables come first in the overlay, so they win over the folder. With {"heros",
    // BadHeroes()} that one key gives the bad text, and the other keys still read the shipped
    // files.
    return ConfigTextSources::Overlay(ConfigTextSources::FromMap(std::move(replaced)), Shipped());
}

// Loads the shipped set anew before each test, so the tests here look only at the content of the
// tables.
class ShippedTables : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body. The tests can therefore dereference
    // the lists without checking them for null first.
    void SetUp() override { ASSERT_NO_THROW(economies.LoadConfigs(Shipped())); }

    Economies economies;
};

TEST_F(ShippedTables, LoadAndFitTogether) {
    EXPECT_TRUE(economies.Validate().empty());
    for (const std::string& key : Economies::TableKeys()) {
        // Asks the folder itself for the key, so a key listed in TableKeys without a file is named
        // in the output.
        EXPECT_TRUE(Shipped()(key).has_value()) << key;
    }
}

TEST_F(ShippedTables, MakeACorridorOfAThousandChunks) {
    const auto& biomes = *economies.Biomes();
    // Fatal, because row 1000 is read by index below. Chunks 0 to 1000 make 1001 rows.
    ASSERT_GE(biomes.size(), 1001u);
    EXPECT_EQ(biomes.front().Chunk, 0);
    EXPECT_EQ(biomes[1000].Chunk, 1000);
    // Rewards grow from chunk to chunk over the whole corridor; a block's hit points over every
    // ten chunks (they may dip where chunks get more and harder blocks).
    for (std::size_t c = 1; c < biomes.size(); ++c) {
        EXPECT_GT(biomes[c].BlockReward, biomes[c - 1].BlockReward) << c;
        // The index is unsigned, so c - 10 would wrap around for the first ten rows. The first
        // pair compared is chunk 10 with chunk 0.
        if (c >= 10) {
            EXPECT_GT(biomes[c].BlockHP, biomes[c - 10].BlockHP) << c;
        }
        EXPECT_GT(biomes[c].BossHP, biomes[c].MiniBossHP) << c;
    }
    EXPECT_GT(biomes[1000].BlockHP, biomes[0].BlockHP * BigDouble::create(1.0, 60));
    EXPECT_EQ(economies.ChunkMaps()->size(), 5u);
    EXPECT_EQ(economies.ChunkGeneratings()->front().Chunk, 0);
    EXPECT_EQ(economies.BossChunkGeneratings()->front().Chunk, 0);
}

TEST_F(ShippedTables, HaveCompanionsOfEveryCategoryAcrossTheCorridor) {
    const auto& heroes = *economies.Heroes();
    // Row 0 is the main hero, so 31 rows mean at least 30 companions.
    ASSERT_GE(heroes.size(), 31u);
    std::set<HeroCategory> categories;
    // Starts at 1 to leave out the main hero. The four categories counted below must come from
    // companions alone.
    for (std::size_t i = 1; i < heroes.size(); ++i) {
        categories.insert(heroes[i].Category);
        // A boss at chunk c frees the companion of unlock chunk c + 1: bosses stand at 4, 9, 14...
        EXPECT_EQ(heroes[i].UnlockAtChunk % 5, 0) << i;
    }
    EXPECT_EQ(categories.size(), 4u);
    EXPECT_GE(heroes.back().UnlockAtChunk, 900);
    // Perk rows and heroes go together one to one, so a new hero needs a perk row too.
    EXPECT_EQ(economies.PerkMilestoneConfigs()->size(), heroes.size());
}

TEST_F(ShippedTables, NameTheTutorialGoalsTheGameLooksFor) {
    const auto& goals = *economies.TutorialGoals();
    for (const char* id : {"Tutorial.UnlockSocial", "Tutorial.ReachChunk"}) {
        EXPECT_TRUE(std::any_of(goals.begin(), goals.end(), [&](const PlayerGoalConfig& g) {
            return g.ID == id;
        })) << id;
    }
    // The last row stands for the finished tutorial and never advances by itself.
    EXPECT_EQ(goals.back().Task, PlayerGoalTask::Never);
}

// The shipped settings name tutorial goals and promoted apps; the tables must have them.
TEST_F(ShippedTables, HaveTheRowsTheShippedSettingsName) {
    // The same folder read with another file ending: the settings are JSON, while the tables use
    // the default ending of FromFolder.
    const std::optional<std::string> json = ConfigTextSources::FromFolder(
        std::string(DELVE_SOURCE_DIR) + "/content/config", ".json")("Settings");
    ASSERT_TRUE(json.has_value());
    const io::JsonParseResult parsed = io::ParseJson(*json);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    GameSettings settings;
    GameSettings::JSONToSettings(parsed.value, settings);
    const auto& goals = *economies.TutorialGoals();
    for (const std::string& id :
         {settings.TutorialStepReqForKeys, settings.TutorialStepReqForBerries}) {
        EXPECT_TRUE(std::any_of(goals.begin(), goals.end(), [&](const PlayerGoalConfig& g) {
            return g.ID == id;
        })) << id;
    }
    // Without this check an empty list would let the loop below pass with nothing looked up.
    ASSERT_FALSE(settings.XPromotedApps.empty());
    const auto& apps = *economies.XPromo();
    for (const std::string& id : settings.XPromotedApps) {
        if (id == "FB") continue;  // the social network's slot has no app row
        EXPECT_TRUE(std::any_of(apps.begin(), apps.end(), [&](const XPromoConfig& app) {
            return app.ID == id;
        })) << id;
    }
    // This id is a constant of the code and need not appear in the settings' list, so it gets its
    // own lookup.
    EXPECT_TRUE(std::any_of(apps.begin(), apps.end(), [](const XPromoConfig& app) {
        return app.ID == GameSettings::MY_XPROMO_ID;
    }));
}

TEST_F(ShippedTables, HaveTheGemPacksInAscendingOrder) {
    // Starting from 0 also demands that the first pack gives more than nothing. The comparison is
    // strict, so two packs of equal size fail as well.
    double previous = 0;
    int packs = 0;
    for (const IAPConfig& offer : *economies.IAPs()) {
        // Skips offers that are not gem packs. The test for a missing reward must stand before the
        // read of its type.
        if (offer.Type != IAPType::Consumable || !offer.Reward ||
            offer.Reward->Type != RewardEnum::AddToGems) {
            continue;
        }
        EXPECT_GT(offer.Reward->Amount.ToDouble(), previous);
        previous = offer.Reward->Amount.ToDouble();
        ++packs;
    }
    // Also catches a filter that matches no offer, in which case the order check above would never
    // run.
    EXPECT_EQ(packs, 6);
}

// Every table text of the shipped set ends with a line feed; without it every table reads the
// same rows, "tournaments" and "tournamentTiers" included.
TEST(EconomiesLineFeed, AFinalLineFeedAddsNoRow) {
    std::map<std::string, std::string> trimmed;
    for (const std::string& key : Economies::TableKeys()) {
        std::string text = ShippedText(key);
        // Must come before the look at the last character, since back() on an empty string is
        // undefined.
        ASSERT_FALSE(text.empty()) << key;
        ASSERT_EQ(text.back(), '\n') << key;
        // Takes off exactly one line feed. The row before it stays whole and becomes a last line
        // without an ending.
        text.pop_back();
        trimmed[key] = text;
    }
    Economies with;
    Economies without;
    ASSERT_NO_THROW(with.LoadConfigs(Shipped()));
    // This source holds nothing but the trimmed texts, with no folder behind it. If a key were
    // left out of the map, the load would stop there instead of quietly reading the untrimmed
    // file.
    ASSERT_NO_THROW(without.LoadConfigs(ConfigTextSources::FromMap(trimmed)));
    EXPECT_EQ(with.Tournaments()->size(), without.Tournaments()->size());
    // The fixed number matters beside the comparison: if both loads read an extra empty row, their
    // sizes would still agree.
    EXPECT_EQ(with.Tournaments()->size(), 9u);
    EXPECT_EQ(with.TournamentTiers()->size(), 3u);
    EXPECT_EQ(with.TournamentTiers()->size(), without.TournamentTiers()->size());
    EXPECT_EQ(with.Biomes()->size(), without.Biomes()->size());
    EXPECT_EQ(with.Gamblings()->size(), without.Gamblings()->size());
    EXPECT_EQ(with.Gifts()->size(), without.Gifts()->size());
    EXPECT_EQ(with.XPromo()->size(), without.XPromo()->size());
    EXPECT_EQ(with.FacebookZoneMappings()->size(), without.FacebookZoneMappings()->size());
    // The list of maps has five entries whatever the texts hold, so its size would prove nothing.
    // The spots inside each map are compared instead.
    for (std::size_t m = 0; m < 5; ++m) {
        EXPECT_EQ((*with.ChunkMaps())[m].ChunkMap, (*without.ChunkMaps())[m].ChunkMap);
    }
}

TEST(EconomiesLineFeed, CarriageReturnsBeforeLineFeedsAreTrimmedAway) {
    std::string text = ShippedText("tournaments");
    std::string crlf;
    for (char c : text) {
        // Turns each line feed into a carriage return and line feed. Left untrimmed, the carriage
        // return would cling to the last cell of the line.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    Economies economies;
    economies.LoadTable("tournaments", crlf);
    ASSERT_EQ(economies.Tournaments()->size(), 9u);
    EXPECT_EQ(economies.Tournaments()->back().Rank, 1000000);
}

class EconomiesLoadOrder : public ::testing::Test {
protected:
    // "heros" comes after "biomes" and before "boosters" in the load order.
    static std::string BadHeroes() {
        // Two good rows stand before the bad one, so the reported row must really be counted. With
        // the header as row 0 the bad line is row 3, and CostMultiplier is column 4 when HeroIndex
        // is column 0. The cell "fast" sits where a number is expected.
        return "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\tMilestone\tDamage"
               "\t"
               "InitialDamage\n"
               "0\tGroundMelee\t0\t5\t1.09\t1\t1.035\t1\n"
               "1\tGroundMelee\t5\t100\t1.085\t1\t1.03\t10\n"
               "2\tGroundRanged\t10\t200\tfast\t1\t1.03\t20\n";
    }
};

TEST_F(EconomiesLoadOrder, ABadCellNamesTheTableRowColumnAndCell) {
    Economies economies;
    try {
        economies.LoadConfigs(ShippedWith({{"heros", BadHeroes()}}));
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test,
        // so a load that wrongly succeeds cannot pass unnoticed. An exception of another type is
        // not caught below, and gtest reports it as a failure.
        FAIL() << "the load went through";
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Table(), "heros");
        EXPECT_EQ(error.Row(), 3);
        EXPECT_EQ(error.Column(), 4);
        EXPECT_EQ(error.Cell(), "fast");
        const std::string message = error.what();
        // The accessors above serve code, while this text is for people. It must carry the same
        // place, and the converter's own message as well.
        EXPECT_NE(message.find("Table \"heros\", row 3, column 4 (cell \"fast\")"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("Exception during converting col 4"), std::string::npos) << message;
    }
}

// One cell of a shipped table made unreadable, and where the load must say it is.
struct BadCell {
    std::string table;
    // An index into the lines of the text. In a table with a header the header is row 0 and the
    // first data row is 1; in a chunk map, row 0 is already data.
    int row;
    int column;
    std::optional<std::string> cell;  // none: the row ends before the column
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of BadCell.
// Without it a failing case would be shown as raw bytes.
void PrintTo(const BadCell& bad, std::ostream* out) {
    *out << bad.table << " row " << bad.row << " column " << bad.column;
}

// The shipped text of the table with the one cell replaced (or its row cut short).
std::string WithBadCell(const BadCell& bad) {
    std::vector<std::string> lines;
    std::istringstream in(ShippedText(bad.table));
    // getline drops the line feed, and the one at the end of the text does not produce an extra
    // empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // that return void.
    EXPECT_LT(bad.row, static_cast<int>(lines.size()));
    // A reference, so rebuilding the line below changes it inside the list of lines.
    std::string& line = lines[static_cast<std::size_t>(bad.row)];
    std::vector<std::string> cells;
    std::size_t start = 0;
    // Splits by hand so that empty cells survive and columns keep their numbers: "a", tab, tab,
    // "b" gives "a", "" and "b". The piece after the last tab is added once the loop is done.
    for (std::size_t tab = line.find('\t'); tab != std::string::npos;
         tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(line.substr(start));
    EXPECT_LT(bad.column, static_cast<int>(cells.size()));
    if (bad.cell) {
        cells[static_cast<std::size_t>(bad.column)] = *bad.cell;
    } else {
        // Keeps the cells before the column and drops the rest. For xpromo with column 6 the row
        // is left with cells 0 to 5, so the parser runs out of cells at column 6.
        cells.resize(static_cast<std::size_t>(bad.column));
    }
    line.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

class EconomiesBadCell : public ::testing::TestWithParam<BadCell> {};

// Loads the damaged table alone, so no other table can raise the error first. For a row cut short
// there is no cell to quote, and the error is expected to hold an empty one.
TEST_P(EconomiesBadCell, ABadCellStopsTheLoadAndNamesItsTableRowAndColumn) {
    const BadCell& bad = GetParam();
    const std::string text = WithBadCell(bad);
    Economies economies;
    try {
        economies.LoadTable(bad.table, text);
        FAIL() << "the table loaded";
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Table(), bad.table);
        EXPECT_EQ(error.Row(), bad.row);
        EXPECT_EQ(error.Column(), bad.column);
        EXPECT_EQ(error.Cell(), bad.cell.value_or("")) << error.what();
    }
}

// A function rather than a constant, because two places need the list: the instantiation that runs
// the cases and the test that checks that no table was forgotten.
std::vector<BadCell> BadCells() {
    // The perk_milestones case in row 0 damages the header on purpose, since the levels are read
    // from there. The "NoSuch" cells test names that are not known, while "TapDamageXmany" has a
    // known name with an amount that cannot be read. The xpromo case has no replacement cell and
    // cuts its row short.
    return {
        {"biomes", 1, 2, "x"},
        {"boss_chunk_generating", 1, 1, "x"},
        {"ChunkMaps/chunk_map_0", 2, 3, "x"},
        {"chunk_generating", 2, 6, "x"},
        {"skills", 1, 1, "x"},
        {"heros", 1, 4, "fast"},
        {"boosters", 1, 1, "x"},
        {"perk_milestones", 0, 2, "x"},
        {"perk_milestones", 1, 1, "NoSuchBonusX2"},
        {"companion_mini_milestones", 1, 0, "NoSuchBonusX1.5"},
        {"hero_mini_milestones", 1, 0, "TapDamageXmany"},
        {"tiers", 1, 1, "x"},
        {"ranks", 1, 0, "x"},
        {"gears", 1, 4, "x"},
        {"tutorial_goals", 1, 5, "x"},
        {"player_goals", 1, 5, "x"},
        {"goal_rewards", 1, 1, "x"},
        {"gear_set", 1, 1, "x"},
        {"chests", 1, 2, "x"},
        {"crafting", 1, 1, "x"},
        {"crafting_materials", 1, 1, "x"},
        {"iaps", 1, 4, "NoSuchRewardX1"},
        {"bundle_tiers", 1, 1, "x"},
        {"Ads/frequencies", 1, 1, "x"},
        {"drills", 1, 0, "x"},
        {"gifts", 1, 1, "x"},
        {"gpuperf", 1, 1, "Blazing"},
        {"xpromo", 1, 6, std::nullopt},
        {"gambling", 1, 1, "x"},
        {"tournaments", 1, 0, "x"},
        {"tournamentTiers", 1, 2, "x"},
    };
}

// No name function is given, so gtest numbers the cases by their place in the list. Moving a case
// changes the name of its test.
INSTANTIATE_TEST_SUITE_P(EveryTable, EconomiesBadCell, ::testing::ValuesIn(BadCells()));

// Every table that LoadTable reads has a case above; the five chunk maps share one parser, and
// the ad network tables are read by their own loader (NetworkConfigParser).
TEST(EconomiesBadCellCases, CoverEveryTableOfTheLoadOrder) {
    // A set, so perk_milestones with its two cases counts once, and the count below can only be 0
    // or 1.
    std::set<std::string> covered;
    for (const BadCell& bad : BadCells()) covered.insert(bad.table);
    for (const std::string& key : Economies::TableKeys()) {
        if (key.starts_with(Economies::kChunkMapKeyPrefix) ||
            (key.starts_with("Ads/") && key != "Ads/frequencies")) {
            continue;
        }
        EXPECT_EQ(covered.count(key), 1u) << key;
    }
}

TEST_F(EconomiesLoadOrder, TheTablesBeforeABadOneLoadAndTheOnesAfterKeepTheirLists) {
    Economies economies;
    ASSERT_NO_THROW(economies.LoadConfigs(Shipped()));
    // Keeps the first load's lists in order to compare them by pointer: another pointer means a
    // new list, the same pointer an untouched one. Holding them also keeps them alive, so a new
    // list cannot appear at an old address.
    const auto biomes = economies.Biomes();
    const auto skills = economies.Skills();
    const auto heroes = economies.Heroes();
    const auto boosters = economies.Boosters();
    const auto tournamentTiers = economies.TournamentTiers();
    const auto zones = economies.CorvaneZoneMappings();

    // A failed load is not rolled back. Tables are put in place as the load goes along, so after
    // the throw the object holds new lists before "heros" and old ones from there on.
    EXPECT_THROW(economies.LoadConfigs(ShippedWith({{"heros", BadHeroes()}})), ConfigLoadError);
    EXPECT_NE(economies.Biomes(), biomes);  // loaded anew
    EXPECT_NE(economies.Skills(), skills);
    EXPECT_EQ(economies.Heroes(), heroes);  // the failing table keeps its list
    EXPECT_EQ(economies.Boosters(), boosters);
    EXPECT_EQ(economies.TournamentTiers(), tournamentTiers);
    EXPECT_EQ(economies.CorvaneZoneMappings(), zones);
    // A reader that kept the old list still reads it.
    EXPECT_EQ(biomes->size(), economies.Biomes()->size());
}

// The same failure on an empty object. With no earlier lists to keep, null tells a reader that the
// table has not been loaded.
TEST_F(EconomiesLoadOrder, OnTheFirstLoadTheTablesAfterABadOneStayNone) {
    Economies economies;
    EXPECT_THROW(economies.LoadConfigs(ShippedWith({{"heros", BadHeroes()}})), ConfigLoadError);
    EXPECT_NE(economies.Skills(), nullptr);
    EXPECT_EQ(economies.Heroes(), nullptr);
    EXPECT_EQ(economies.Boosters(), nullptr);
    EXPECT_EQ(economies.AdMobZoneData(), nullptr);
}

TEST_F(EconomiesLoadOrder, AKeyWithoutTextStopsTheLoad) {
    Economies economies;
    // Answers as the shipped source does except for one key, where none stands for a table that
    // has no text.
    const ConfigTextSource source = [](const std::string& key) -> std::optional<std::string> {
        if (key == "gifts") return std::nullopt;
        return Shipped()(key);
    };
    try {
        economies.LoadConfigs(source);
        FAIL() << "the load went through";
    } catch (const ConfigLoadError& error) {
        EXPECT_EQ(error.Table(), "gifts");
        // No text was read, so there is no row to point at, and -1 says so.
        EXPECT_EQ(error.Row(), -1);
    }
    // The load order runs drills, gifts, gpuperf here, so the list before the gap is filled and
    // the one after it is not.
    EXPECT_NE(economies.Drills(), nullptr);
    EXPECT_EQ(economies.Gifts(), nullptr);
    EXPECT_EQ(economies.GpuPerf(), nullptr);
}

TEST_F(EconomiesLoadOrder, AnErrorOfTheTextSourceReachesTheCaller) {
    Economies economies;
    // This source throws instead of answering none. The effect on the tables is that of a bad
    // table: ranks, read before, stays loaded, and gears has no list.
    const ConfigTextSource source = [](const std::string& key) -> std::optional<std::string> {
        if (key == "gears") throw std::runtime_error("Tampered content for: gears");
        return Shipped()(key);
    };
    EXPECT_THROW(economies.LoadConfigs(source), std::runtime_error);
    EXPECT_NE(economies.Ranks(), nullptr);
    EXPECT_EQ(economies.Gears(), nullptr);
}

TEST(Economies, ReadsAChunkMapKeyIntoItsPlace) {
    Economies economies;
    economies.LoadTable("ChunkMaps/chunk_map_3", "0\t4\n");
    // Loading one map already creates the list with all five places. The maps not loaded yet are
    // empty rather than absent.
    ASSERT_EQ(economies.ChunkMaps()->size(), 5u);
    EXPECT_TRUE((*economies.ChunkMaps())[0].ChunkMap.empty());
    // The text has two cells but gives one spot: the 0 adds nothing and the 4 makes the spot.
    ASSERT_EQ((*economies.ChunkMaps())[3].ChunkMap.size(), 1u);
    EXPECT_EQ((*economies.ChunkMaps())[3].ChunkMap[0], (SpawnSpot{-4, 0, 8, 4}));
    // The maps are numbered 0 to 4, so 5 is refused. The next key shows that "03" does not pass
    // for 3, and the last that an unknown name is refused too. A wrong key is a mistake of the
    // caller and has its own exception type, apart from errors in the text.
    EXPECT_THROW(economies.LoadTable("ChunkMaps/chunk_map_5", "1\n"), std::invalid_argument);
    EXPECT_THROW(economies.LoadTable("ChunkMaps/chunk_map_03", "1\n"), std::invalid_argument);
    EXPECT_THROW(economies.LoadTable("no_such_table", "1\n"), std::invalid_argument);
}

TEST(Economies, SharesItsListsAndRecordsByReference) {
    Economies economies;
    economies.LoadTable("biomes", ShippedText("biomes"));
    // The const covers the pointer and not the rows behind it, so the write below is allowed, and
    // it reaches everyone who holds the list.
    const auto biomes = economies.Biomes();
    (*biomes)[0].BiomeIndex = 3;  // the world sets a row's biome in place
    EXPECT_EQ((*economies.Biomes())[0].BiomeIndex, 3);
}

// The game's own road: the signed texts of the build's resource folder, through the text store.
TEST(Economies, LoadsTheSignedShippedTextsThroughTheTextStore) {
    testing::TempFolder data;
    // The application object is shared by the whole test program. Its path is pointed at a
    // temporary folder for this test and put back at the end.
    const std::string previousData = app::Application::Instance().PersistentDataPath();
    app::Application::Instance().SetPersistentDataPath(data.Path().string());
    engine::Engine engine;
    // Must be set before the load, which reads its texts from the engine's resources.
    engine.Resources().SetRoot(DELVE_RESOURCE_DIR);
    // Settings and cached texts are global too. They are cleared before the load so that nothing
    // from an earlier test can answer in place of the resource folder, and again afterwards for
    // the tests that follow.
    ProductSettings::Reset();
    StringCache::Instance().Clear();
    Economies economies;
    ASSERT_NO_THROW(economies.LoadConfigs());
    // Loaded straight from the content folder as the yardstick. The two roads must give the same
    // tables.
    Economies fromFiles;
    fromFiles.LoadConfigs(Shipped());
    EXPECT_EQ(economies.Biomes()->size(), fromFiles.Biomes()->size());
    EXPECT_EQ(economies.Heroes()->back().InitialDamage, fromFiles.Heroes()->back().InitialDamage);
    EXPECT_EQ(economies.AdMobZoneData()->size(), fromFiles.AdMobZoneData()->size());
    StringCache::Instance().Clear();
    ProductSettings::Reset();
    app::Application::Instance().SetPersistentDataPath(previousData);
}

TEST(Economies, LoadsFromTheDefaultTextSource) {
    // The default source is static and shared by all Economies objects, so it is kept here and
    // restored on the last line.
    const ConfigTextSource previous = Economies::DefaultTextSource();
    Economies::SetDefaultTextSource(Shipped());
    Economies economies;
    EXPECT_NO_THROW(economies.LoadConfigs());
    EXPECT_EQ(economies.Boosters()->size(), 7u);
    // An empty source differs from one that lacks a key: there is nothing to ask at all, and the
    // load answers with a logic_error instead of a ConfigLoadError.
    Economies::SetDefaultTextSource({});
    EXPECT_THROW(economies.LoadConfigs(), std::logic_error);
    Economies::SetDefaultTextSource(previous);
}

TEST(Economies, ValidationRunsAfterEveryTableHasLoaded) {
    Economies economies;
    std::string boosters = ShippedText("boosters");
    // The search starts one character before the final line feed, so it finds the feed that ends
    // the row before. In "h\na\nb\n", of size 6, it starts at index 4, finds index 3 and keeps 4
    // characters, "h\na\n".
    boosters.resize(boosters.rfind('\n', boosters.size() - 2) + 1);  // drop the last row
    try {
        economies.LoadConfigs(ShippedWith({{"boosters", boosters}}));
        FAIL() << "the load went through";
    } catch (const ConfigValidationError& error) {
        ASSERT_EQ(error.Issues().size(), 1u);
        EXPECT_EQ(error.Issues()[0].Table, "boosters");
        EXPECT_NE(std::string(error.what()).find("needs 7 rows, it has 6"), std::string::npos)
            << error.what();
    }
    // The failed validation does not take back what was loaded. The short table stays in place,
    // and tables that come later in the order are there as well.
    EXPECT_EQ(economies.Boosters()->size(), 6u);
    EXPECT_NE(economies.CorvaneZoneMappings(), nullptr);
}

}  // namespace
}  // namespace delve
