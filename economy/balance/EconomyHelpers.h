#pragma once
// The balance formulas over the economy tables: hero level-up costs and bulk purchases, perk and
// mini milestones with their bonuses, evolution tiers and berries, ranks, unlocks of heroes, gear
// sets and skills, table look-ups by chunk, level, rank and tier, reward amounts, booster and
// crafting prices, gear upgrade requirements and the relic-to-gem curves. It holds no state: each
// result depends on the tables, the settings, the player record and the combined bonuses at the
// moment of the call.
//
// Integer division and remainder truncate toward zero. No formula throws: a row that does not
// exist (an index past a table, a look-up that no row meets) is logged once per table and answered
// by the nearest row where the table has an order (the first row below the first condition, the
// last past the end), otherwise by the neutral value (no perk, no bonus, a locked skill). A price
// whose row is missing is never 0: it is the largest amount (INT_MAX gems, BigDouble infinity,
// every resource at the largest 64-bit amount), which nothing affords, so the purchase is refused.
// A step or count read from the settings or tables that is 0 or negative is taken as 1 (and
// logged) rather than divided by.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "core/numbers/PiecewiseLinearFunction.h"
#include "economy/balance/CraftingRequirement.h"
#include "state/enums/RankEnum.h"
#include "state/enums/RewardEnum.h"
#include "state/enums/TournamentTier.h"
#include "state/tables/cells/BonusMultConfig.h"
#include "state/tables/cells/RewardData.h"
#include "state/tables/goals/GamblingConfig.h"
#include "state/tables/goals/TournamentConfig.h"
#include "state/tables/goals/TournamentTierConfig.h"
#include "state/tables/shop/IAPConfig.h"
#include "state/tables/world/BiomeConfig.h"
#include "state/tables/world/ChunkGeneratingConfig.h"

namespace delve {

class EconomyHelpers : public Singleton<EconomyHelpers> {
public:
    static constexpr int kNoLevel = INT_MAX;  // no further perk or skill level

    EconomyHelpers() = default;

    // The helpers of the scene, or a stateless stand-in where none was made (they hold nothing,
    // so every answer is the same).
    [[nodiscard]] static const EconomyHelpers& Current();

    // The mini-milestone step of the settings (1 when it is not positive).
    [[nodiscard]] static int MiniMilestoneStep();

    // ---- Heroes ----
    [[nodiscard]] int GetNumHeroes() const;
    // The coin price of raising `hero` from `level` to `level` + 1.
    [[nodiscard]] BigDouble GetUpgradeCost(int hero, int level) const;
    [[nodiscard]] BigDouble GetUpgradeCostRepeat(int hero, int level, int repeat) const;
    // The largest purchase within `max` coins: at least one level, never past the next perk
    // level of a companion or the next skill unlock level of the main hero (reaching it is
    // allowed).
    void GetUpgradeMax(int hero, int level, const BigDouble& max, BigDouble& cost, int& lvls) const;
    [[nodiscard]] BigDouble GetUpgradeMaxCost(int hero, int level, const BigDouble& max) const;
    [[nodiscard]] int GetUpgradeMaxLevels(int hero, int level, const BigDouble& max) const;

    [[nodiscard]] bool IsMilestone(int heroIndex, int heroLevel) const;
    [[nodiscard]] bool IsPerkMilestone(int heroIndex, int heroLevel) const;
    [[nodiscard]] int GetUnlockedPerkCount(int heroLevel) const;
    void GetPerkMilestoneLevel(int heroLevel, int& current, int& next) const;
    void GetMiniMilestoneLevel(int heroLevel, int& current, int& next) const;
    [[nodiscard]] float GetMilestoneProgress(int heroLevel) const;
    // The mini-milestone bonus reached when a hero's level goes from `startLevel` to `endLevel`.
    [[nodiscard]] std::optional<BonusMultConfig> GetMiniMilestoneOrNull(int heroIndex,
                                                                        int startLevel,
                                                                        int endLevel) const;
    [[nodiscard]] std::optional<BonusMultConfig> GetMilestoneOrNull(int heroIndex,
                                                                    int heroLevel) const;
    // "<amount> <kind> on level <level>" of the next milestone; empty when it has no bonus.
    [[nodiscard]] std::string GetNextMilestoneText(int heroIndex, int heroLevel) const;

    void GetTierBerryFullReqMult(int tier, int& berryReq, float& damageMult) const;
    [[nodiscard]] int GetTierBerryDeltaReq(int tier) const;
    [[nodiscard]] float GetTierDamageMult(int tier) const;
    [[nodiscard]] float GetBerryProgress(int tier, int berries) const;
    [[nodiscard]] std::string GetBerryRequirementText(int tier, int berries) const;
    [[nodiscard]] RankEnum GetRank(int tier) const;

    [[nodiscard]] int GetNumUnlockedHeroes(int chunkIndex) const;
    [[nodiscard]] int GetNewCreatureInChunkOrNone(int chunkIndex) const;
    [[nodiscard]] int GetNewCreatureInRangeOrNone(int currentIndex, int startIndex,
                                                  int endIndex) const;
    [[nodiscard]] int GetNewGearSetInRangeOrNone(int currentChunk, int startIndex,
                                                 int endIndex) const;
    [[nodiscard]] std::vector<RewardEnum> GetUnlockedSkills() const;
    [[nodiscard]] int GetNextSkillUnlockLevel() const;

    // ---- Look-ups ----
    [[nodiscard]] const BiomeConfig& GetBiomeConfig(int chunk) const;
    [[nodiscard]] const ChunkGeneratingConfig& GetChunkGeneratingConfig(int chunk,
                                                                        bool bossFight) const;
    // The rewards of every drill row up to the level; a row without a reward gives none.
    [[nodiscard]] std::vector<std::optional<RewardData>> GetDrillRewards(int drillLevel) const;
    [[nodiscard]] const GamblingConfig& GetGamblingConfig(int level) const;
    [[nodiscard]] int GetMaxGamblingLevel() const;
    [[nodiscard]] int GetNextGamblingJackpotLevel(int level) const;
    [[nodiscard]] const TournamentConfig& GetTournamentPriceBracket(int rank) const;
    [[nodiscard]] const TournamentConfig& GetNextTournamentPriceBracket(int rank) const;
    // None for a value that is no TournamentTier.
    [[nodiscard]] std::optional<TournamentTierConfig> GetTournamentTierConfig(int tier) const;
    [[nodiscard]] int GetNumBoosters() const;
    [[nodiscard]] int GetTutorialGoalAmount() const;

    // ---- Amounts and prices ----
    [[nodiscard]] BigDouble GetCoinRewardAmount(RewardEnum type, int chunk) const;
    [[nodiscard]] BigDouble GetRelicsFromBoss(int relativeChunk) const;
    [[nodiscard]] const IAPConfig& GetSmallestGemPurchaseNeeded(int gemsMissing) const;
    [[nodiscard]] int GetBoosterCost(int boosterIndex, int boostersBought) const;
    [[nodiscard]] int GetBlockToGems(int type, const BigDouble& amount) const;
    [[nodiscard]] int GetCraftingGemCost(const CraftingRequirement& have,
                                         const CraftingRequirement& req) const;
    [[nodiscard]] CraftingRequirement GetGearUpgradeCost(int id, int level) const;
    [[nodiscard]] std::int64_t GetRelicCost(int id, int level) const;

    // Relics to gems: the price of missing relics, and the salvage value of relics.
    static const PiecewiseLinearFunction<BigDouble>& MissingRelicsToGems();
    static const PiecewiseLinearFunction<BigDouble>& SalvageRelicsToGems();
};

}  // namespace delve
