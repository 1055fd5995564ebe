/*
 * Turns configuration texts into the game's tables, which a process-wide object holds as shared
 * lists. The list of rows in Loaders drives the work: a full load walks it in order, LoadTable
 * finds a single row by key, and TableKeys reports its keys. Chunk maps and ad network tables
 * follow their own paths, since the former spread one list over several texts and the latter fetch
 * their texts from the source themselves. A full load ends with validation of the complete set.
 * Tables are replaced one after another, so an error partway leaves those already parsed in place.
 */
#include "state/tables/Economies.h"

#include <stdexcept>
#include <utility>

#include "core/config/StringCache.h"
#include "core/numbers/NumberFormat.h"
#include "state/tables/EconomiesValidator.h"
#include "state/tables/cells/CraftingMaterialParser.h"
#include "state/tables/gear/ChestParser.h"
#include "state/tables/gear/CraftingParser.h"
#include "state/tables/gear/DrillParser.h"
#include "state/tables/gear/GearParser.h"
#include "state/tables/goals/GamblingParser.h"
#include "state/tables/goals/GiftParser.h"
#include "state/tables/goals/PlayerGoalParser.h"
#include "state/tables/goals/TournamentParser.h"
#include "state/tables/loading/ConfigLoadError.h"
#include "state/tables/loading/ConfigValidationError.h"
#include "state/tables/shop/AdFrequencyParser.h"
#include "state/tables/shop/BundleTierParser.h"
#include "state/tables/shop/GpuPerfParser.h"
#include "state/tables/shop/IAPParser.h"
#include "state/tables/shop/NetworkConfigParser.h"
#include "state/tables/shop/XPromoParser.h"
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

// The configuration text store: cache files of the remote configuration, else the signed texts
// shipped with the build.
ConfigTextSource& DefaultSource() {
    // The cache is looked up when a text is asked for, not when this source is made. The source is
    // handed out by mutable reference, which is how SetDefaultTextSource replaces it.
    static ConfigTextSource source = [](const std::string& key) {
        return StringCache::Instance().Get(key);
    };
    return source;
}

template <typename T>
Economies::List<T> Share(std::vector<T> list) {
    // The list is moved into a new shared object instead of being written over the old one, so
    // whoever still holds the earlier pointer keeps a complete list after a reload.
    return std::make_shared<std::vector<T>>(std::move(list));
}

// The index is appended in plain decimal without padding: 3 gives the prefix followed by "3".
// LoadTable relies on this being the one accepted spelling.
std::string ChunkMapKey(int index) {
    return std::string(Economies::kChunkMapKeyPrefix) + std::to_string(index);
}

}  // namespace

Economies& Economies::Instance() {
    static Economies instance;
    return instance;
}

// Affects later loads only; tables already loaded stay as they are. An empty source is accepted
// here and refused by LoadConfigs.
void Economies::SetDefaultTextSource(ConfigTextSource source) {
    DefaultSource() = std::move(source);
}

const ConfigTextSource& Economies::DefaultTextSource() {
    return DefaultSource();
}

void Economies::LoadConfigs() {
    // Checked first, so that a missing source is reported before any table has been replaced.
    if (!DefaultSource()) {
        throw std::logic_error("Economies: no configuration text source has been set");
    }
    LoadConfigs(DefaultSource());
}

// A row with a null loader marks the place of the chunk maps, which need several texts. A new
// single-text table needs its row here and its reset in Clear; the full load, LoadTable and
// TableKeys then pick it up from the row.
const std::vector<Economies::TableLoader>& Economies::Loaders() {
    // The single-text tables in load order, the five chunk maps in their place ("perk_milestones"
    // and "chests" are read once and parsed more than once).
    static const std::vector<TableLoader> loaders = {
        {"biomes",
         [](Economies& e, std::string_view text) {
             // Here and in the rows below, the parser runs before the assignment, so a text that
             // fails to parse leaves that member with its earlier list.
             e.m_biomes = Share(BiomeParser::ParseBiomes(text));
         }},
        {"boss_chunk_generating",
         [](Economies& e, std::string_view text) {
             e.m_bossChunkGeneratings = Share(ChunkGeneratingParser::ParseChunkGeneratings(text));
         }},
        {kChunkMapKeyPrefix, nullptr},
        {"chunk_generating",
         [](Economies& e, std::string_view text) {
             e.m_chunkGeneratings = Share(ChunkGeneratingParser::ParseChunkGeneratings(text));
         }},
        {"skills",
         [](Economies& e, std::string_view text) {
             e.m_skills = Share(SkillParser::ParseSkills(text));
         }},
        {"heros", [](Economies& e,
                     std::string_view text) { e.m_heroes = Share(HeroParser::ParseHeros(text)); }},
        {"boosters",
         [](Economies& e, std::string_view text) {
             e.m_boosters = Share(BoosterParser::ParseBoosters(text));
         }},
        {"perk_milestones",
         [](Economies& e, std::string_view text) {
             // One text feeds both lists. They are assigned one after the other, so code that
             // pairs them should use them only after the loader has returned.
             e.m_perkMilestones = Share(PerkMilestoneParser::ParsePerkMilestonesLevels(text));
             e.m_perkMilestoneConfigs = Share(PerkMilestoneParser::ParsePerkMilestones(text));
         }},
        {"companion_mini_milestones",
         [](Economies& e, std::string_view text) {
             e.m_companionMiniMilestones = Share(PerkMilestoneParser::ParseMiniMilestones(text));
         }},
        {"hero_mini_milestones",
         [](Economies& e, std::string_view text) {
             e.m_heroMiniMilestones = Share(PerkMilestoneParser::ParseMiniMilestones(text));
         }},
        {"tiers", [](Economies& e,
                     std::string_view text) { e.m_tiers = Share(TierParser::ParseTiers(text)); }},
        {"ranks", [](Economies& e,
                     std::string_view text) { e.m_ranks = Share(TierParser::ParseRanks(text)); }},
        {"gears", [](Economies& e,
                     std::string_view text) { e.m_gears = Share(GearParser::ParseGears(text)); }},
        {"tutorial_goals",
         [](Economies& e, std::string_view text) {
             // Tutorial goals and player goals share one parser; the flag is true for the tutorial
             // text and false for the other.
             e.m_tutorialGoals = Share(PlayerGoalParser::ParsePlayerGoals(text, true));
         }},
        {"player_goals",
         [](Economies& e, std::string_view text) {
             e.m_playerGoals = Share(PlayerGoalParser::ParsePlayerGoals(text, false));
         }},
        {"goal_rewards",
         [](Economies& e, std::string_view text) {
             e.m_playerGoalRewards = Share(PlayerGoalParser::ParseRewards(text));
         }},
        {"gear_set",
         [](Economies& e, std::string_view text) {
             e.m_gearSets = Share(GearParser::ParseGearSets(text));
         }},
        {"chests",
         [](Economies& e, std::string_view text) {
             // The same text is parsed four times, each time for another chest type, so a change
             // to the "chests" text reaches all four lists together.
             e.m_keyChest = Share(ChestParser::ParseChests(text, ChestEnum::KeyChest));
             e.m_bronzeChest = Share(ChestParser::ParseChests(text, ChestEnum::BronzeChest));
             e.m_silverChest = Share(ChestParser::ParseChests(text, ChestEnum::SilverChest));
             e.m_goldChest = Share(ChestParser::ParseChests(text, ChestEnum::GoldChest));
         }},
        {"crafting",
         [](Economies& e, std::string_view text) {
             e.m_crafting = Share(CraftingParser::ParseCrafting(text));
         }},
        {"crafting_materials",
         [](Economies& e, std::string_view text) {
             e.m_craftingMaterial = Share(CraftingMaterialParser::ParseCraftingMaterial(text));
         }},
        {"iaps",
         [](Economies& e, std::string_view text) { e.m_iAPs = Share(IAPParser::ParseIAPs(text)); }},
        {"bundle_tiers",
         [](Economies& e, std::string_view text) {
             e.m_bundleTiers = Share(BundleTierParser::ParseBundleTiers(text));
         }},
        {"Ads/frequencies",
         [](Economies& e, std::string_view text) {
             e.m_adFrequencies = Share(AdFrequencyParser::ParseAdFrequencies(text));
         }},
        {"drills",
         [](Economies& e, std::string_view text) {
             e.m_drills = Share(DrillParser::ParseDrills(text));
         }},
        {"gifts",
         [](Economies& e, std::string_view text) {
             e.m_gifts = Share(GiftParser::ParseGiftRewards(text));
         }},
        {"gpuperf",
         [](Economies& e, std::string_view text) {
             e.m_gpuPerf = Share(GpuPerfParser::ParseGpuPerf(text));
         }},
        {"xpromo",
         [](Economies& e, std::string_view text) {
             e.m_xPromo = Share(XPromoParser::ParseXpromo(text));
         }},
        {"gambling",
         [](Economies& e, std::string_view text) {
             e.m_gamblings = Share(GamblingParser::ParseGamblings(text));
         }},
        {"tournaments",
         [](Economies& e, std::string_view text) {
             e.m_tournaments = Share(TournamentParser::ParseTournaments(text));
         }},
        {"tournamentTiers",
         [](Economies& e, std::string_view text) {
             e.m_tournamentTiers = Share(TournamentParser::ParseTournamentTiers(text));
         }},
    };
    return loaders;
}

// The first table that fails ends the load with its exception, and the later ones keep what they
// had.
void Economies::LoadConfigs(const ConfigTextSource& source) {
    for (const TableLoader& table : Loaders()) {
        if (table.load == nullptr) {
            LoadChunkMaps(source);
        } else {
            Load(source, std::string(table.key));
        }
    }
    LoadAdTables(source);
    // Validation comes last because it is given the whole object, ad tables included. All issues
    // found travel in one exception, and the loaded tables remain set when it is thrown.
    std::vector<ConfigIssue> issues = Validate();
    if (!issues.empty()) throw ConfigValidationError(std::move(issues));
}

void Economies::Load(const ConfigTextSource& source, const std::string& key) {
    // The local string owns the characters; LoadTable and the parsers see them through a view, so
    // it has to live until the call returns.
    const std::string text = ConfigTextSources::Require(source, key);
    LoadTable(key, text);
}

// The maps are gathered in a local list and published once the last has parsed. If the map at
// index 3 fails, the member still holds its earlier list, not three new maps.
void Economies::LoadChunkMaps(const ConfigTextSource& source) {
    std::vector<ChunkMapConfig> maps;
    for (int i = 0; i < kChunkMaps; ++i) {
        const std::string key = ChunkMapKey(i);
        const std::string text = ConfigTextSources::Require(source, key);
        try {
            maps.push_back(ChunkMapParser::ParseChunkMap(text));
        } catch (const ConfigLoadError& error) {
            // The chunk map parser receives just the text, so the key is added here to tell which
            // of the maps was at fault.
            throw error.WithTable(key);
        }
    }
    m_chunkMaps = Share(std::move(maps));
}

// Replaces a single table from a given text, without validating the result; a caller that needs
// the check runs Validate afterwards. Ad network tables have no row and are loaded through
// LoadAdTables.
void Economies::LoadTable(const std::string& key, std::string_view text) {
    try {
        if (key.starts_with(kChunkMapKeyPrefix)) {
            const auto index =
                NumberFormat::ParseInt(key.substr(std::string(kChunkMapKeyPrefix).size()));
            // Rebuilding the key from the parsed number rejects other spellings of a valid index:
            // a suffix "03" read as 3 rebuilds to "3" and does not match. With five maps, 0 to 4
            // pass and 5 is refused.
            if (!index || *index < 0 || *index >= kChunkMaps || ChunkMapKey(*index) != key) {
                throw std::invalid_argument("Economies: no table has the key \"" + key + "\"");
            }
            // Parsed before the list is touched, so a bad text changes nothing.
            ChunkMapConfig map = ChunkMapParser::ParseChunkMap(text);
            // Works on a copy, leaving holders of the current list undisturbed. When no maps are
            // loaded yet, the resize fills the gaps: loading index 2 first gives five entries, of
            // which the other four are default-made.
            auto maps = m_chunkMaps ? *m_chunkMaps : std::vector<ChunkMapConfig>();
            maps.resize(kChunkMaps);
            maps[static_cast<std::size_t>(*index)] = std::move(map);
            m_chunkMaps = Share(std::move(maps));
            return;
        }
        for (const TableLoader& table : Loaders()) {
            // The chunk map marker has no function to call, so it must be passed over.
            if (table.load != nullptr && table.key == key) {
                table.load(*this, text);
                return;
            }
        }
        throw std::invalid_argument("Economies: no table has the key \"" + key + "\"");
    } catch (const ConfigLoadError& error) {
        // An error that already names its table is rethrown unchanged; otherwise the key is added.
        if (!error.Table().empty()) throw;
        throw error.WithTable(key);
    }
}

// These parsers take the source, not a text, because they choose the keys they read.
void Economies::LoadAdTables(const ConfigTextSource& source) {
    m_adMobZoneData = Share(NetworkConfigParser::ParseAdMobZoneData(source));
    m_corvaneZoneData = Share(NetworkConfigParser::ParseCorvaneZoneData(source));
    m_facebookFloors = Share(NetworkConfigParser::ParseFacebookFloors(source));
    m_adColonyFloors = Share(NetworkConfigParser::ParseAdColonyFloors(source));
    m_adMobZoneMappings = Share(NetworkConfigParser::ParseAdMobZoneMappings(source));
    m_facebookZoneMappings = Share(NetworkConfigParser::ParseFacebookZoneMappings(source));
    m_corvaneZoneMappings = Share(NetworkConfigParser::ParseCorvaneZoneMappings(source));
}

// Drops this object's references; a list lives on while someone else holds it. A table left out
// here would survive into the next load. The default text source is kept.
void Economies::Clear() {
    m_biomes.reset();
    m_bossChunkGeneratings.reset();
    m_chunkMaps.reset();
    m_chunkGeneratings.reset();
    m_skills.reset();
    m_heroes.reset();
    m_boosters.reset();
    m_perkMilestones.reset();
    m_perkMilestoneConfigs.reset();
    m_companionMiniMilestones.reset();
    m_heroMiniMilestones.reset();
    m_tiers.reset();
    m_ranks.reset();
    m_gears.reset();
    m_tutorialGoals.reset();
    m_playerGoals.reset();
    m_playerGoalRewards.reset();
    m_gearSets.reset();
    m_keyChest.reset();
    m_bronzeChest.reset();
    m_silverChest.reset();
    m_goldChest.reset();
    m_crafting.reset();
    m_craftingMaterial.reset();
    m_iAPs.reset();
    m_bundleTiers.reset();
    m_adFrequencies.reset();
    m_drills.reset();
    m_gifts.reset();
    m_gpuPerf.reset();
    m_xPromo.reset();
    m_gamblings.reset();
    m_tournaments.reset();
    m_tournamentTiers.reset();
    m_adMobZoneData.reset();
    m_corvaneZoneData.reset();
    m_facebookFloors.reset();
    m_adColonyFloors.reset();
    m_adMobZoneMappings.reset();
    m_facebookZoneMappings.reset();
    m_corvaneZoneMappings.reset();
}

// Returns the issues instead of throwing; an empty list means that none were found.
std::vector<ConfigIssue> Economies::Validate() const {
    return EconomiesValidator::Validate(*this);
}

// Keys come in load order, with the chunk map marker expanded to one key per map. A text that
// fills several tables is listed once.
std::vector<std::string> Economies::TableKeys() {
    std::vector<std::string> keys;
    for (const TableLoader& table : Loaders()) {
        if (table.load == nullptr) {
            for (int i = 0; i < kChunkMaps; ++i) keys.push_back(ChunkMapKey(i));
        } else {
            keys.emplace_back(table.key);
        }
    }
    // The ad network texts have no rows, so their keys are added by hand, last, as their tables
    // load last.
    keys.push_back(NetworkConfigParser::kFloorsKey);
    keys.push_back(NetworkConfigParser::kAdMobZonesKey);
    keys.push_back(NetworkConfigParser::kFacebookZonesKey);
    keys.push_back(NetworkConfigParser::kCorvaneZonesKey);
    return keys;
}

}  // namespace delve
