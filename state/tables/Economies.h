#pragma once
// Every balance table of the game as a list of typed records, read from the configuration texts
// in a fixed order once per run of the start-up sequence and not reloaded while a scene runs.
//
// A list is shared by reference with every reader (nothing copies it): a reader that changes a
// record changes it for all readers until the next load, and a reader that keeps a list keeps
// the one it took. Before the first load every list is empty (none). Only the loads assign the
// lists.
//
// A load stops at the first table cell that cannot be read, or the first table key without text,
// with a ConfigLoadError naming the table, the row, the column and the cell: the tables before it
// hold their new lists, that table and all after it keep their previous ones. When every table
// has loaded, the tables are checked to fit together (Validate); a load whose tables do not ends
// with a ConfigValidationError listing every issue, its new lists all in place.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/WeightedObject.h"
#include "state/tables/cells/BonusMultConfig.h"
#include "state/tables/cells/RewardData.h"
#include "state/tables/gear/ChestRewardConfig.h"
#include "state/tables/gear/CraftingConfig.h"
#include "state/tables/gear/CraftingMaterialConfig.h"
#include "state/tables/gear/DrillConfig.h"
#include "state/tables/gear/GearConfig.h"
#include "state/tables/gear/GearSet.h"
#include "state/tables/goals/GamblingConfig.h"
#include "state/tables/goals/PlayerGoalConfig.h"
#include "state/tables/goals/PlayerGoalRewards.h"
#include "state/tables/goals/RankConfig.h"
#include "state/tables/goals/TournamentConfig.h"
#include "state/tables/goals/TournamentTierConfig.h"
#include "state/tables/loading/ConfigIssue.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "state/tables/shop/AdFrequencyConfig.h"
#include "state/tables/shop/BundleTierConfig.h"
#include "state/tables/shop/GpuPerfData.h"
#include "state/tables/shop/IAPConfig.h"
#include "state/tables/shop/XPromoConfig.h"
#include "state/tables/shop/ZoneAndFloor.h"
#include "state/tables/shop/ZoneData.h"
#include "state/tables/shop/ZoneMapping.h"
#include "state/tables/world/BiomeConfig.h"
#include "state/tables/world/BoosterConfig.h"
#include "state/tables/world/ChunkGeneratingConfig.h"
#include "state/tables/world/ChunkMapConfig.h"
#include "state/tables/world/HeroConfig.h"
#include "state/tables/world/PerkMilestoneConfig.h"
#include "state/tables/world/SkillConfig.h"
#include "state/tables/world/TierConfig.h"

namespace delve {

class Economies {
public:
    template <typename T>
    using List = std::shared_ptr<std::vector<T>>;

    // The number of chunk maps ("ChunkMaps/chunk_map_0" to "ChunkMaps/chunk_map_4").
    static constexpr int kChunkMaps = 5;
    static constexpr const char* kChunkMapKeyPrefix = "ChunkMaps/chunk_map_";

    Economies() = default;
    Economies(const Economies&) = delete;
    Economies& operator=(const Economies&) = delete;

    // The process-wide tables.
    static Economies& Instance();

    // The text source LoadConfigs() reads from; the configuration text store (StringCache) unless
    // another is set.
    static void SetDefaultTextSource(ConfigTextSource source);
    [[nodiscard]] static const ConfigTextSource& DefaultTextSource();

    // Loads every table from the default text source.
    void LoadConfigs();
    // Loads every table from the given text source, in the load order.
    void LoadConfigs(const ConfigTextSource& source);

    // Parses one table text into its lists, as the load does for that key ("chests" fills the
    // four chest lists, "perk_milestones" both perk lists, a chunk map key one of the five maps).
    // For tools and tests that set up a table of their own; no validation follows. A key that
    // names no table raises std::invalid_argument.
    void LoadTable(const std::string& key, std::string_view text);
    // Reads the ad floor and zone tables from the source into the seven ad lists.
    void LoadAdTables(const ConfigTextSource& source);

    // Drops every table, as before the first load, so that a test or tool that sets up tables of
    // its own never meets those an earlier one loaded into this process-wide store.
    void Clear();

    // Whether the loaded tables fit together; an empty list when they do.
    [[nodiscard]] std::vector<ConfigIssue> Validate() const;

    // The table keys of the load order, chunk maps and ad tables included.
    [[nodiscard]] static std::vector<std::string> TableKeys();

    [[nodiscard]] const List<BiomeConfig>& Biomes() const { return m_biomes; }
    [[nodiscard]] const List<ChunkGeneratingConfig>& BossChunkGeneratings() const {
        return m_bossChunkGeneratings;
    }
    [[nodiscard]] const List<ChunkMapConfig>& ChunkMaps() const { return m_chunkMaps; }
    [[nodiscard]] const List<ChunkGeneratingConfig>& ChunkGeneratings() const {
        return m_chunkGeneratings;
    }
    [[nodiscard]] const List<SkillConfig>& Skills() const { return m_skills; }
    [[nodiscard]] const List<HeroConfig>& Heroes() const { return m_heroes; }
    [[nodiscard]] const List<BoosterConfig>& Boosters() const { return m_boosters; }
    [[nodiscard]] const List<int>& PerkMilestones() const { return m_perkMilestones; }
    [[nodiscard]] const List<PerkMilestoneConfig>& PerkMilestoneConfigs() const {
        return m_perkMilestoneConfigs;
    }
    [[nodiscard]] const List<BonusMultConfig>& CompanionMiniMilestones() const {
        return m_companionMiniMilestones;
    }
    [[nodiscard]] const List<BonusMultConfig>& HeroMiniMilestones() const {
        return m_heroMiniMilestones;
    }
    [[nodiscard]] const List<TierConfig>& Tiers() const { return m_tiers; }
    [[nodiscard]] const List<RankConfig>& Ranks() const { return m_ranks; }
    [[nodiscard]] const List<GearConfig>& Gears() const { return m_gears; }
    [[nodiscard]] const List<PlayerGoalConfig>& TutorialGoals() const { return m_tutorialGoals; }
    [[nodiscard]] const List<PlayerGoalConfig>& PlayerGoals() const { return m_playerGoals; }
    [[nodiscard]] const List<delve::PlayerGoalRewards>& PlayerGoalRewards() const {
        return m_playerGoalRewards;
    }
    [[nodiscard]] const List<GearSet>& GearSets() const { return m_gearSets; }
    [[nodiscard]] const List<WeightedObject<ChestRewardConfig>>& KeyChest() const {
        return m_keyChest;
    }
    [[nodiscard]] const List<WeightedObject<ChestRewardConfig>>& BronzeChest() const {
        return m_bronzeChest;
    }
    [[nodiscard]] const List<WeightedObject<ChestRewardConfig>>& SilverChest() const {
        return m_silverChest;
    }
    [[nodiscard]] const List<WeightedObject<ChestRewardConfig>>& GoldChest() const {
        return m_goldChest;
    }
    [[nodiscard]] const List<CraftingConfig>& Crafting() const { return m_crafting; }
    [[nodiscard]] const List<CraftingMaterialConfig>& CraftingMaterial() const {
        return m_craftingMaterial;
    }
    [[nodiscard]] const List<IAPConfig>& IAPs() const { return m_iAPs; }
    [[nodiscard]] const List<BundleTierConfig>& BundleTiers() const { return m_bundleTiers; }
    [[nodiscard]] const List<AdFrequencyConfig>& AdFrequencies() const { return m_adFrequencies; }
    [[nodiscard]] const List<DrillConfig>& Drills() const { return m_drills; }
    [[nodiscard]] const List<WeightedObject<RewardData>>& Gifts() const { return m_gifts; }
    [[nodiscard]] const List<GpuPerfData>& GpuPerf() const { return m_gpuPerf; }
    [[nodiscard]] const List<XPromoConfig>& XPromo() const { return m_xPromo; }
    [[nodiscard]] const List<GamblingConfig>& Gamblings() const { return m_gamblings; }
    [[nodiscard]] const List<TournamentConfig>& Tournaments() const { return m_tournaments; }
    [[nodiscard]] const List<TournamentTierConfig>& TournamentTiers() const {
        return m_tournamentTiers;
    }
    [[nodiscard]] const List<ZoneData>& AdMobZoneData() const { return m_adMobZoneData; }
    [[nodiscard]] const List<ZoneData>& CorvaneZoneData() const { return m_corvaneZoneData; }
    [[nodiscard]] const List<ZoneAndFloor>& FacebookFloors() const { return m_facebookFloors; }
    [[nodiscard]] const List<ZoneAndFloor>& AdColonyFloors() const { return m_adColonyFloors; }
    [[nodiscard]] const List<ZoneMapping>& AdMobZoneMappings() const { return m_adMobZoneMappings; }
    [[nodiscard]] const List<ZoneMapping>& FacebookZoneMappings() const {
        return m_facebookZoneMappings;
    }
    [[nodiscard]] const List<ZoneMapping>& CorvaneZoneMappings() const {
        return m_corvaneZoneMappings;
    }

private:
    // One table of the load order: its key and what parsing its text fills. The chunk maps stand
    // in the order as one entry with no loader (their five keys are read together).
    struct TableLoader {
        std::string_view key;
        void (*load)(Economies& economies, std::string_view text);
    };
    static const std::vector<TableLoader>& Loaders();

    void Load(const ConfigTextSource& source, const std::string& key);
    void LoadChunkMaps(const ConfigTextSource& source);

    List<BiomeConfig> m_biomes;
    List<ChunkGeneratingConfig> m_bossChunkGeneratings;
    List<ChunkMapConfig> m_chunkMaps;
    List<ChunkGeneratingConfig> m_chunkGeneratings;
    List<SkillConfig> m_skills;
    List<HeroConfig> m_heroes;
    List<BoosterConfig> m_boosters;
    List<int> m_perkMilestones;
    List<PerkMilestoneConfig> m_perkMilestoneConfigs;
    List<BonusMultConfig> m_companionMiniMilestones;
    List<BonusMultConfig> m_heroMiniMilestones;
    List<TierConfig> m_tiers;
    List<RankConfig> m_ranks;
    List<GearConfig> m_gears;
    List<PlayerGoalConfig> m_tutorialGoals;
    List<PlayerGoalConfig> m_playerGoals;
    List<delve::PlayerGoalRewards> m_playerGoalRewards;
    List<GearSet> m_gearSets;
    List<WeightedObject<ChestRewardConfig>> m_keyChest;
    List<WeightedObject<ChestRewardConfig>> m_bronzeChest;
    List<WeightedObject<ChestRewardConfig>> m_silverChest;
    List<WeightedObject<ChestRewardConfig>> m_goldChest;
    List<CraftingConfig> m_crafting;
    List<CraftingMaterialConfig> m_craftingMaterial;
    List<IAPConfig> m_iAPs;
    List<BundleTierConfig> m_bundleTiers;
    List<AdFrequencyConfig> m_adFrequencies;
    List<DrillConfig> m_drills;
    List<WeightedObject<RewardData>> m_gifts;
    List<GpuPerfData> m_gpuPerf;
    List<XPromoConfig> m_xPromo;
    List<GamblingConfig> m_gamblings;
    List<TournamentConfig> m_tournaments;
    List<TournamentTierConfig> m_tournamentTiers;
    List<ZoneData> m_adMobZoneData;
    List<ZoneData> m_corvaneZoneData;
    List<ZoneAndFloor> m_facebookFloors;
    List<ZoneAndFloor> m_adColonyFloors;
    List<ZoneMapping> m_adMobZoneMappings;
    List<ZoneMapping> m_facebookZoneMappings;
    List<ZoneMapping> m_corvaneZoneMappings;
};

}  // namespace delve
