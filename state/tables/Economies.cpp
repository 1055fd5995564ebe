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
    static ConfigTextSource source = [](const std::string& key) {
        return StringCache::Instance().Get(key);
    };
    return source;
}

template <typename T>
Economies::List<T> Share(std::vector<T> list) {
    return std::make_shared<std::vector<T>>(std::move(list));
}

// The single-text tables of the load order, in that order ("perk_milestones" and "chests" are
// read once and parsed more than once).
const std::vector<std::string>& LoadOrderBeforeMaps() {
    static const std::vector<std::string> keys = {"biomes", "boss_chunk_generating"};
    return keys;
}

const std::vector<std::string>& LoadOrderAfterMaps() {
    static const std::vector<std::string> keys = {"chunk_generating",
                                                  "skills",
                                                  "heros",
                                                  "boosters",
                                                  "perk_milestones",
                                                  "companion_mini_milestones",
                                                  "hero_mini_milestones",
                                                  "tiers",
                                                  "ranks",
                                                  "gears",
                                                  "tutorial_goals",
                                                  "player_goals",
                                                  "goal_rewards",
                                                  "gear_set",
                                                  "chests",
                                                  "crafting",
                                                  "crafting_materials",
                                                  "iaps",
                                                  "bundle_tiers",
                                                  "Ads/frequencies",
                                                  "drills",
                                                  "gifts",
                                                  "gpuperf",
                                                  "xpromo",
                                                  "gambling",
                                                  "tournaments",
                                                  "tournamentTiers"};
    return keys;
}

std::string ChunkMapKey(int index) {
    return std::string(Economies::kChunkMapKeyPrefix) + std::to_string(index);
}

}  // namespace

Economies& Economies::Instance() {
    static Economies instance;
    return instance;
}

void Economies::SetDefaultTextSource(ConfigTextSource source) {
    DefaultSource() = std::move(source);
}

const ConfigTextSource& Economies::DefaultTextSource() {
    return DefaultSource();
}

void Economies::LoadConfigs() {
    if (!DefaultSource()) {
        throw std::logic_error("Economies: no configuration text source has been set");
    }
    LoadConfigs(DefaultSource());
}

void Economies::LoadConfigs(const ConfigTextSource& source) {
    for (const std::string& key : LoadOrderBeforeMaps()) Load(source, key);
    LoadChunkMaps(source);
    for (const std::string& key : LoadOrderAfterMaps()) Load(source, key);
    LoadAdTables(source);
    std::vector<ConfigIssue> issues = Validate();
    if (!issues.empty()) throw ConfigValidationError(std::move(issues));
}

void Economies::Load(const ConfigTextSource& source, const std::string& key) {
    const std::string text = ConfigTextSources::Require(source, key);
    LoadTable(key, text);
}

void Economies::LoadChunkMaps(const ConfigTextSource& source) {
    std::vector<ChunkMapConfig> maps;
    for (int i = 0; i < kChunkMaps; ++i) {
        const std::string key = ChunkMapKey(i);
        const std::string text = ConfigTextSources::Require(source, key);
        try {
            maps.push_back(ChunkMapParser::ParseChunkMap(text));
        } catch (const ConfigLoadError& error) {
            throw error.WithTable(key);
        }
    }
    m_chunkMaps = Share(std::move(maps));
}

void Economies::LoadTable(const std::string& key, std::string_view text) {
    try {
        if (key == "biomes") {
            m_biomes = Share(BiomeParser::ParseBiomes(text));
        } else if (key == "boss_chunk_generating") {
            m_bossChunkGeneratings = Share(ChunkGeneratingParser::ParseChunkGeneratings(text));
        } else if (key.starts_with(kChunkMapKeyPrefix)) {
            const auto index =
                NumberFormat::ParseInt(key.substr(std::string(kChunkMapKeyPrefix).size()));
            if (!index || *index < 0 || *index >= kChunkMaps || ChunkMapKey(*index) != key) {
                throw std::invalid_argument("Economies: no table has the key \"" + key + "\"");
            }
            ChunkMapConfig map = ChunkMapParser::ParseChunkMap(text);
            auto maps = m_chunkMaps ? *m_chunkMaps : std::vector<ChunkMapConfig>();
            maps.resize(kChunkMaps);
            maps[static_cast<std::size_t>(*index)] = std::move(map);
            m_chunkMaps = Share(std::move(maps));
        } else if (key == "chunk_generating") {
            m_chunkGeneratings = Share(ChunkGeneratingParser::ParseChunkGeneratings(text));
        } else if (key == "skills") {
            m_skills = Share(SkillParser::ParseSkills(text));
        } else if (key == "heros") {
            m_heroes = Share(HeroParser::ParseHeros(text));
        } else if (key == "boosters") {
            m_boosters = Share(BoosterParser::ParseBoosters(text));
        } else if (key == "perk_milestones") {
            m_perkMilestones = Share(PerkMilestoneParser::ParsePerkMilestonesLevels(text));
            m_perkMilestoneConfigs = Share(PerkMilestoneParser::ParsePerkMilestones(text));
        } else if (key == "companion_mini_milestones") {
            m_companionMiniMilestones = Share(PerkMilestoneParser::ParseMiniMilestones(text));
        } else if (key == "hero_mini_milestones") {
            m_heroMiniMilestones = Share(PerkMilestoneParser::ParseMiniMilestones(text));
        } else if (key == "tiers") {
            m_tiers = Share(TierParser::ParseTiers(text));
        } else if (key == "ranks") {
            m_ranks = Share(TierParser::ParseRanks(text));
        } else if (key == "gears") {
            m_gears = Share(GearParser::ParseGears(text));
        } else if (key == "tutorial_goals") {
            m_tutorialGoals = Share(PlayerGoalParser::ParsePlayerGoals(text, true));
        } else if (key == "player_goals") {
            m_playerGoals = Share(PlayerGoalParser::ParsePlayerGoals(text, false));
        } else if (key == "goal_rewards") {
            m_playerGoalRewards = Share(PlayerGoalParser::ParseRewards(text));
        } else if (key == "gear_set") {
            m_gearSets = Share(GearParser::ParseGearSets(text));
        } else if (key == "chests") {
            m_keyChest = Share(ChestParser::ParseChests(text, ChestEnum::KeyChest));
            m_bronzeChest = Share(ChestParser::ParseChests(text, ChestEnum::BronzeChest));
            m_silverChest = Share(ChestParser::ParseChests(text, ChestEnum::SilverChest));
            m_goldChest = Share(ChestParser::ParseChests(text, ChestEnum::GoldChest));
        } else if (key == "crafting") {
            m_crafting = Share(CraftingParser::ParseCrafting(text));
        } else if (key == "crafting_materials") {
            m_craftingMaterial = Share(CraftingMaterialParser::ParseCraftingMaterial(text));
        } else if (key == "iaps") {
            m_iAPs = Share(IAPParser::ParseIAPs(text));
        } else if (key == "bundle_tiers") {
            m_bundleTiers = Share(BundleTierParser::ParseBundleTiers(text));
        } else if (key == "Ads/frequencies") {
            m_adFrequencies = Share(AdFrequencyParser::ParseAdFrequencies(text));
        } else if (key == "drills") {
            m_drills = Share(DrillParser::ParseDrills(text));
        } else if (key == "gifts") {
            m_gifts = Share(GiftParser::ParseGiftRewards(text));
        } else if (key == "gpuperf") {
            m_gpuPerf = Share(GpuPerfParser::ParseGpuPerf(text));
        } else if (key == "xpromo") {
            m_xPromo = Share(XPromoParser::ParseXpromo(text));
        } else if (key == "gambling") {
            m_gamblings = Share(GamblingParser::ParseGamblings(text));
        } else if (key == "tournaments") {
            m_tournaments = Share(TournamentParser::ParseTournaments(text));
        } else if (key == "tournamentTiers") {
            m_tournamentTiers = Share(TournamentParser::ParseTournamentTiers(text));
        } else {
            throw std::invalid_argument("Economies: no table has the key \"" + key + "\"");
        }
    } catch (const ConfigLoadError& error) {
        if (!error.Table().empty()) throw;
        throw error.WithTable(key);
    }
}

void Economies::LoadAdTables(const ConfigTextSource& source) {
    m_adMobZoneData = Share(NetworkConfigParser::ParseAdMobZoneData(source));
    m_corvaneZoneData = Share(NetworkConfigParser::ParseCorvaneZoneData(source));
    m_facebookFloors = Share(NetworkConfigParser::ParseFacebookFloors(source));
    m_adColonyFloors = Share(NetworkConfigParser::ParseAdColonyFloors(source));
    m_adMobZoneMappings = Share(NetworkConfigParser::ParseAdMobZoneMappings(source));
    m_facebookZoneMappings = Share(NetworkConfigParser::ParseFacebookZoneMappings(source));
    m_corvaneZoneMappings = Share(NetworkConfigParser::ParseCorvaneZoneMappings(source));
}

std::vector<ConfigIssue> Economies::Validate() const {
    return EconomiesValidator::Validate(*this);
}

std::vector<std::string> Economies::TableKeys() {
    std::vector<std::string> keys = LoadOrderBeforeMaps();
    for (int i = 0; i < kChunkMaps; ++i) keys.push_back(ChunkMapKey(i));
    keys.insert(keys.end(), LoadOrderAfterMaps().begin(), LoadOrderAfterMaps().end());
    keys.push_back(NetworkConfigParser::kFloorsKey);
    keys.push_back(NetworkConfigParser::kAdMobZonesKey);
    keys.push_back(NetworkConfigParser::kFacebookZonesKey);
    keys.push_back(NetworkConfigParser::kCorvaneZonesKey);
    return keys;
}

}  // namespace delve
