/*
 * Answers balance questions (upgrade prices, milestones, unlocks, rewards, gem costs) from the
 * Economies tables and GameSettings, read afresh on each call. Look-ups by index go through Row,
 * and many look-ups by condition through FirstWhere, LastWhere and OrEnd; a miss is logged once
 * and gives a fallback. Where the fallback is a price, it is infinite or the largest integer, so
 * that a missing row refuses a purchase instead of making it free. The larger methods build on the
 * small ones: GetUpgradeMax sums GetUpgradeCost up to a level set by the perk or skill look-ups.
 * The state kept between calls is the set of reported warnings and a per-thread note on the order
 * of the biome rows.
 */
#include "economy/balance/EconomyHelpers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <mutex>
#include <set>

#include "core/config/EnumNames.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/GameSettings.h"
#include "core/settings/SettingDivisor.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/io/Log.h"
#include "state/enums/IAPType.h"
#include "state/enums/SkillsEnum.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

// A table that is not loaded reads as an empty one, so callers need no null check. The shared
// empty vector is static because a reference to it is returned.
template <class T>
const std::vector<T>& Rows(const Economies::List<T>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

const Economies& Tables() {
    return Economies::Instance();
}

const GameSettings& Settings() {
    return GameSettings::Instance();
}

// A look-up that no row answers: one warning per table and fallback, however often it recurs
// (the formulas run on every frame and every level change).
void NoRow(const char* table, const std::string& condition, const char* fallback) {
    // The condition is not part of the key, so after the first miss other indices of the same
    // table with the same fallback stay silent. The lock is released before the log call.
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!reported.insert(std::string(table) + '\n' + fallback).second) return;
    }
    io::Log::Warning(std::string("No row of \"") + table + "\" has " + condition + ": " + fallback);
}

// The row at `index`, or null (reported once) when the table has no such row.
template <class T>
const T* Row(const std::vector<T>& rows, std::int64_t index, const char* table,
             const char* fallback) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= rows.size()) {
        NoRow(table,
              "the index " + std::to_string(index) + " (" + std::to_string(rows.size()) + " rows)",
              fallback);
        return nullptr;
    }
    // The pointer aims into the table's own vector, so it must not be kept beyond the life of that
    // list.
    return &rows[static_cast<std::size_t>(index)];
}

// The default row of a table, answered by a look-up into an empty table.
template <class T>
const T& EmptyRow() {
    static const T row{};
    return row;
}

// The largest values stand for "no price": they pass through the same integer results as real
// prices, and Clamp can also return the int one for a real price that is too large.
constexpr int kRefusedGems = std::numeric_limits<int>::max();
constexpr std::int64_t kRefusedAmount = std::numeric_limits<std::int64_t>::max();

// A requirement that no holding satisfies and that no gem amount buys.
CraftingRequirement Refused() {
    CraftingRequirement req;
    req.Resources.fill(kRefusedAmount);
    return req;
}

// A divisor from the settings or tables: 0 or negative is taken as 1, logged once per setting.
int Divisor(int value, std::string_view what) {
    return SettingDivisor::Of(value, what);
}

// Narrows 64-bit level and price sums back to int at the limits instead of wrapping: 2147483647 +
// 1 comes back as 2147483647.
int Clamp(std::int64_t value) {
    return engine::SaturatingCast<int>(value);
}

BigDouble Big(double value) {
    return BigDouble(value);
}

// The "heros" row of a hero, or null.
const HeroConfig* Hero(int hero) {
    return Row(Rows(Tables().Heroes()), hero, "heros", "no price, the purchase is refused");
}

// The first index of the perk levels equal to `level`, or -1.
int PerkLevelIndex(int level) {
    const std::vector<int>& levels = Rows(Tables().PerkMilestones());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == level) return static_cast<int>(i);
    }
    return -1;
}

// The perk item of a hero at a perk index, or null: the hero has no perk there.
const BonusMultConfig* PerkItem(int heroIndex, int perkIndex) {
    // Two look-ups in a row: the hero picks the row, the perk index picks the item inside it.
    // Either miss gives null, so callers test one pointer.
    const PerkMilestoneConfig* row =
        Row(Rows(Tables().PerkMilestoneConfigs()), heroIndex, "perk_milestones", "no perk");
    return row ? Row(row->Items, perkIndex, "perk_milestones items", "no perk") : nullptr;
}

// A row can hold an item of type None to keep the positions in line with the perk levels; it
// counts as no perk.
bool HasPerk(const BonusMultConfig* item) {
    return item != nullptr && item->BonusType != BonusTypeEnum::None;
}

// Hero 0 has a list of its own; every other index shares the companion list.
const std::vector<BonusMultConfig>& MiniMilestones(int heroIndex) {
    return heroIndex == 0 ? Rows(Tables().HeroMiniMilestones())
                          : Rows(Tables().CompanionMiniMilestones());
}

// Entry (k - 1) mod n of a mini-milestone list; null (no bonus) when the list is empty.
const BonusMultConfig* MiniMilestoneEntry(const std::vector<BonusMultConfig>& list,
                                          std::int64_t k) {
    // The list repeats: with 3 entries, k = 4 gives (4 - 1) % 3 = 0, the first entry again. For an
    // empty list Divisor turns the count 0 into 1, which avoids a division by zero, and Row then
    // finds no entry 0 and returns null.
    const std::int64_t n = Divisor(static_cast<int>(list.size()), "The mini-milestone count");
    return Row(list, (k - 1) % n, "mini milestones", "no mini-milestone bonus");
}

// Without a state for hero 0 the level counts as 0, so skills that require a level above 0 stay
// locked.
int LifetimeLevelOfMainHero() {
    const auto& states = PlayerData::Instance().HeroStates;
    if (states.empty() || !states[0]) return 0;
    return states[0]->LifetimeLevel.Value();
}

}  // namespace

// With no registered instance, a function-local one answers. It works as well as any other here,
// since the methods read the global tables and settings rather than members.
const EconomyHelpers& EconomyHelpers::Current() {
    static const EconomyHelpers standIn;
    const EconomyHelpers* helpers = Instance();
    return helpers != nullptr ? *helpers : standIn;
}

// Passing the setting through Divisor lets the callers divide and take remainders by the step
// without checking it. A setting of 0 gives step 1, which makes every level a milestone.
int EconomyHelpers::MiniMilestoneStep() {
    return Divisor(Settings().MiniMilestoneStep, "The setting MiniMilestoneStep");
}

// ---- Heroes ----

int EconomyHelpers::GetNumHeroes() const {
    return static_cast<int>(Rows(Tables().Heroes()).size());
}

// The price of going from `level` to level + 1: CostMultiplier^(level - 1) * InitialCost. With
// multiplier 2 and initial cost 10, level 1 costs 10 and level 4 costs 2^3 * 10 = 80.
BigDouble EconomyHelpers::GetUpgradeCost(int hero, int level) const {
    const HeroConfig* row = Hero(hero);
    // An infinite price fails every comparison with a finite budget.
    if (row == nullptr) return BigDouble::PositiveInfinity;
    const HeroConfig& c = *row;
    BigDouble base = BigDouble::Pow(Big(static_cast<double>(c.CostMultiplier)),
                                    static_cast<double>(level) - 1.0);
    // The surcharge falls on the purchase that reaches the milestone: with step 10 it applies at
    // level 9, not at level 10. IsMilestone ignores its hero argument, so hero 0 pays it too.
    if (IsMilestone(hero, Clamp(static_cast<std::int64_t>(level) + 1))) {
        base = base * Big(static_cast<double>(Settings().CompanionMilestoneCostMultiplier));
    }
    BigDouble cost = base * c.InitialCost;
    if (hero == 0) cost = cost * CumulativeBonusRunner::Current(BonusTypeEnum::HeroUpgradeCost);
    return cost;
}

// Sums the prices of `repeat` single purchases, so level 5 with repeat 3 adds the prices at levels
// 5, 6 and 7. A repeat of 0 or less costs nothing.
BigDouble EconomyHelpers::GetUpgradeCostRepeat(int hero, int level, int repeat) const {
    BigDouble sum = BigDouble::ZERO;
    for (int i = 0; i < repeat; ++i) {
        sum = sum + GetUpgradeCost(hero, Clamp(static_cast<std::int64_t>(level) + i));
    }
    return sum;
}

// Finds how many levels `max` pays for, adding one level at a time. With prices 10, 20, 40 and max
// 35 it takes 10, then 30, and stops at 70, giving cost 30 and 2 levels.
void EconomyHelpers::GetUpgradeMax(int hero, int level, const BigDouble& max, BigDouble& cost,
                                   int& lvls) const {
    // The first level is counted without looking at `max`, so the result is at least 1 level and
    // its cost can exceed the budget. The caller has to compare the cost with what is held before
    // buying.
    lvls = 1;
    cost = GetUpgradeCost(hero, level);
    int limit = kNoLevel;
    // A bulk purchase stops at the next unlock rather than running past it: the next skill level
    // for hero 0, the next perk level for the others.
    if (hero == 0) {
        limit = GetNextSkillUnlockLevel();
    } else {
        int current = 0;
        GetPerkMilestoneLevel(level, current, limit);
    }
    while (true) {
        const std::int64_t reached = static_cast<std::int64_t>(level) + lvls;
        // kNoLevel serves both as "no limit" and as a ceiling on the level itself, which also
        // keeps the cast to int below in range. Reaching the limit exactly is allowed; the level
        // after it is not bought.
        if (reached >= kNoLevel || reached == limit) break;
        const BigDouble add = GetUpgradeCost(hero, static_cast<int>(reached));
        const BigDouble total = cost + add;
        if (total > max) break;
        // A level that adds nothing to the price (free, or past the number range) would let the
        // purchase run on without end.
        if (total == cost) break;
        cost = total;
        ++lvls;
    }
}

// Runs the full search and keeps only the cost, which covers at least one level even when that is
// above `max`.
BigDouble EconomyHelpers::GetUpgradeMaxCost(int hero, int level, const BigDouble& max) const {
    BigDouble cost;
    int lvls = 0;
    GetUpgradeMax(hero, level, max, cost, lvls);
    return cost;
}

int EconomyHelpers::GetUpgradeMaxLevels(int hero, int level, const BigDouble& max) const {
    BigDouble cost;
    int lvls = 0;
    GetUpgradeMax(hero, level, max, cost, lvls);
    return lvls;
}

// Level 0 is a multiple of any step and therefore counts as a milestone here.
bool EconomyHelpers::IsMilestone(int, int heroLevel) const {
    return heroLevel % MiniMilestoneStep() == 0;
}

// The perk levels are shared by all heroes, so a level in that list is a perk milestone only for a
// hero with a real perk at the same position.
bool EconomyHelpers::IsPerkMilestone(int heroIndex, int heroLevel) const {
    const int i = PerkLevelIndex(heroLevel);
    return i >= 0 && HasPerk(PerkItem(heroIndex, i));
}

// Counts the perk levels up to and including heroLevel by stopping at the first one above it,
// which needs the list in rising order. With levels 10, 25, 50, level 24 gives 1 and level 25
// gives 2.
int EconomyHelpers::GetUnlockedPerkCount(int heroLevel) const {
    const std::vector<int>& levels = Rows(Tables().PerkMilestones());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] > heroLevel) return static_cast<int>(i);
    }
    return static_cast<int>(levels.size());
}

// Gives the perk levels on either side of heroLevel. With levels 10, 25, 50, level 30 gives 25 and
// 50, level 5 gives 0 and 10, and level 60 gives 50 and kNoLevel.
void EconomyHelpers::GetPerkMilestoneLevel(int heroLevel, int& current, int& next) const {
    const std::vector<int>& levels = Rows(Tables().PerkMilestones());
    const int u = GetUnlockedPerkCount(heroLevel);
    current = u == 0 ? 0 : levels[static_cast<std::size_t>(u - 1)];
    // The size is cast to int before 1 is taken off: for an empty list the test is then -1 < -1,
    // which is false, and no element is read. An unsigned 0 - 1 would wrap round to a huge count.
    next = u - 1 < static_cast<int>(levels.size()) - 1 ? levels[static_cast<std::size_t>(u)]
                                                       : kNoLevel;
}

// Rounds down to a multiple of the step and adds one step: with step 10, level 27 gives 20 and 30,
// and level 30 gives 30 and 40.
void EconomyHelpers::GetMiniMilestoneLevel(int heroLevel, int& current, int& next) const {
    const std::int64_t step = MiniMilestoneStep();
    const std::int64_t c = (heroLevel / step) * step;
    current = Clamp(c);
    next = Clamp(c + step);
}

float EconomyHelpers::GetMilestoneProgress(int heroLevel) const {
    int current = 0;
    int next = 0;
    GetMiniMilestoneLevel(heroLevel, current, next);
    // The 1 added here makes the bar start above empty and fill on the last level before the
    // milestone: with step 10, level 20 gives 1/10 and level 29 gives 10/10.
    const auto reached = static_cast<float>(static_cast<std::int64_t>(heroLevel) - current + 1);
    const auto span = static_cast<float>(static_cast<std::int64_t>(next) - current);
    return reached / span;
}

std::optional<BonusMultConfig> EconomyHelpers::GetMiniMilestoneOrNull(int heroIndex, int startLevel,
                                                                      int endLevel) const {
    const std::int64_t s = MiniMilestoneStep();
    const std::int64_t start = startLevel;
    const std::int64_t end = endLevel;
    if (start <= 0 && end <= 0) return std::nullopt;
    // No multiple of the step lies in reach: with step 10, from 12 to 18 the distance 6 is less
    // than the 8 still needed to get to 20.
    if (end % s != 0 && end - start < s - (start % s)) return std::nullopt;
    // The number of the first multiple strictly above the start level: with step 10 and start 12,
    // (12 + 10 - 2) / 10 = 2, which stands for level 20.
    const std::int64_t first = (start + s - (start % s)) / s;
    const std::int64_t count = (end - start - 1 - (start % s)) / s + 1;
    const std::vector<BonusMultConfig>& list = MiniMilestones(heroIndex);
    if (count == 1) {
        // A perk at the same level takes the place of the mini-milestone, so that level yields no
        // mini bonus.
        if (IsPerkMilestone(heroIndex, Clamp(first * s))) return std::nullopt;
        const BonusMultConfig* entry = MiniMilestoneEntry(list, first);
        if (entry == nullptr) return std::nullopt;
        return *entry;
    }
    std::optional<BonusMultConfig> combined;
    for (std::int64_t k = first; k < first + count; ++k) {
        if (IsPerkMilestone(heroIndex, Clamp(k * s))) continue;
        const BonusMultConfig* entry = MiniMilestoneEntry(list, k);
        if (entry == nullptr) continue;
        // The first entry that contributes sets the bonus type and starts the amount at 1, so its
        // own amount is multiplied in just below like the later ones: amounts 1.5 and 2 give 3. If
        // no level contributes, the result stays empty.
        if (!combined) {
            combined = BonusMultConfig{entry->BonusType, 1.0f};
        }
        combined->Amount = combined->Amount * entry->Amount;
    }
    return combined;
}

// A real perk at exactly this level wins; otherwise the mini-milestone look-up is asked with equal
// bounds, which gives nothing for a level that is not a multiple of the step.
std::optional<BonusMultConfig> EconomyHelpers::GetMilestoneOrNull(int heroIndex,
                                                                  int heroLevel) const {
    const int i = PerkLevelIndex(heroLevel);
    if (i >= 0) {
        const BonusMultConfig* item = PerkItem(heroIndex, i);
        if (HasPerk(item)) return *item;
    }
    return GetMiniMilestoneOrNull(heroIndex, heroLevel, heroLevel);
}

std::string EconomyHelpers::GetNextMilestoneText(int heroIndex, int heroLevel) const {
    const std::int64_t s = MiniMilestoneStep();
    // The next multiple strictly above the level: with step 10, level 27 gives (37 / 10) * 10 =
    // 30, and level 30 gives 40.
    const int next = Clamp(((static_cast<std::int64_t>(heroLevel) + s) / s) * s);
    const std::optional<BonusMultConfig> bonus = GetMilestoneOrNull(heroIndex, next);
    if (!bonus) return std::string();
    // A bonus type without a name leaves a gap in the text instead of failing.
    const auto name = NameOf(bonus->BonusType);
    return NumberFormat::FormatGeneral(bonus->Amount) + " " +
           std::string(name ? *name : std::string_view()) + " on level " + std::to_string(next);
}

void EconomyHelpers::GetTierBerryFullReqMult(int tier, int& berryReq, float& damageMult) const {
    const std::vector<TierConfig>& rows = Rows(Tables().Tiers());
    // Tiers count from 1, so 0 and negative tiers read the first row. `a` is the last tier the
    // table covers, at most t; in an empty table it is 0, and the index -1 sends Row to its
    // fallback.
    const std::int64_t t = std::max(tier, 1);
    const std::int64_t a = std::min<std::int64_t>(t, static_cast<std::int64_t>(rows.size()));
    const TierConfig* found = Row(rows, a - 1, "tiers", "a requirement of 1 and a factor of 1");
    if (found == nullptr) {
        berryReq = 1;
        damageMult = 1.0f;
        return;
    }
    const TierConfig& row = *found;
    // Past the end of the table the last row is extended in a straight line: with 5 rows, tier 7
    // adds (7 - 5) = 2 times the extra requirement. Within the table t - a is 0 and the row stands
    // as it is.
    berryReq = Clamp(row.BerryReq + (t - a) * Settings().TierAdditionalBerryReq);
    damageMult =
        row.DamageMult + static_cast<float>(Clamp((t - a) * Settings().TierAdditionalBerryMult));
}

// A negative tier needs 1 berry without consulting the table; tier 0 gets the same answer as tier
// 1.
int EconomyHelpers::GetTierBerryDeltaReq(int tier) const {
    if (tier < 0) return 1;
    int req = 0;
    float mult = 0.0f;
    GetTierBerryFullReqMult(tier, req, mult);
    return req;
}

float EconomyHelpers::GetTierDamageMult(int tier) const {
    int req = 0;
    float mult = 0.0f;
    GetTierBerryFullReqMult(tier, req, mult);
    return mult;
}

// The share is not capped: 3 berries of 4 give 0.75, and 6 of 4 give 1.5. Divisor turns a
// requirement of 0 into 1 before the division.
float EconomyHelpers::GetBerryProgress(int tier, int berries) const {
    const int req = Divisor(GetTierBerryDeltaReq(tier),
                            "The berry requirement of tier " + std::to_string(tier));
    return static_cast<float>(berries) / static_cast<float>(req);
}

std::string EconomyHelpers::GetBerryRequirementText(int tier, int berries) const {
    return std::to_string(berries) + "/" + std::to_string(GetTierBerryDeltaReq(tier));
}

RankEnum EconomyHelpers::GetRank(int tier) const {
    const std::vector<RankConfig>& rows = Rows(Tables().Ranks());
    const std::int64_t last = static_cast<std::int64_t>(rows.size()) - 1;
    const RankConfig* row =
        Row(rows, std::clamp<std::int64_t>(tier, 0, std::max<std::int64_t>(last, 0)), "ranks",
            "the first rank");
    return row ? row->Rank : RankEnum{};
}

// Counts rows up to the first one that unlocks later, so the heroes must be in order of
// UnlockAtChunk. With unlocks at 0, 5 and 12, chunk 5 gives 2.
int EconomyHelpers::GetNumUnlockedHeroes(int chunkIndex) const {
    const std::vector<HeroConfig>& rows = Rows(Tables().Heroes());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].UnlockAtChunk > chunkIndex) return static_cast<int>(i);
    }
    return static_cast<int>(rows.size());
}

int EconomyHelpers::GetNewCreatureInChunkOrNone(int chunkIndex) const {
    const std::vector<HeroConfig>& rows = Rows(Tables().Heroes());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A hero is reported one chunk ahead of its unlock: one with UnlockAtChunk 5 is found at
        // chunk 4. The sum is made in 64 bits so that the largest chunk index does not overflow.
        if (rows[i].UnlockAtChunk == static_cast<std::int64_t>(chunkIndex) + 1) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int EconomyHelpers::GetNewCreatureInRangeOrNone(int currentIndex, int startIndex,
                                                int endIndex) const {
    // A range that ends before the current index is already behind the player and reports nothing.
    if (endIndex < currentIndex) return -1;
    const std::vector<HeroConfig>& rows = Rows(Tables().Heroes());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The same shift by one chunk: UnlockAtChunk 5 counts as 4, so the inclusive range 3 to 6
        // finds it. If several rows fit, the first in table order is returned.
        const std::int64_t at = static_cast<std::int64_t>(rows[i].UnlockAtChunk) - 1;
        if (at >= startIndex && at <= endIndex) return static_cast<int>(i);
    }
    return -1;
}

// Works as GetNewCreatureInRangeOrNone does, on the gear sets and their ChunkUnlockLevel: a set
// unlocking at 8 is found in ranges that contain 7.
int EconomyHelpers::GetNewGearSetInRangeOrNone(int currentChunk, int startIndex,
                                               int endIndex) const {
    if (endIndex < currentChunk) return -1;
    const std::vector<GearSet>& rows = Rows(Tables().GearSets());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::int64_t at = static_cast<std::int64_t>(rows[i].ChunkUnlockLevel) - 1;
        if (at >= startIndex && at <= endIndex) return static_cast<int>(i);
    }
    return -1;
}

std::vector<RewardEnum> EconomyHelpers::GetUnlockedSkills() const {
    // Indexed by the numeric value of SkillsEnum, so this order must follow the enum, and a new
    // skill needs an entry here or the loop reads past the end.
    static constexpr RewardEnum kRewards[] = {
        RewardEnum::AddToSkillAutoMine, RewardEnum::AddToSkillTeamBoost,
        RewardEnum::AddToSkillTapBoost, RewardEnum::AddToSkillGoldfinger,
        RewardEnum::AddToSkillTNT};
    const std::vector<SkillConfig>& rows = Rows(Tables().Skills());
    const int l = LifetimeLevelOfMainHero();
    std::vector<RewardEnum> unlocked;
    for (int i = 0; i < static_cast<int>(SkillsEnum::NumSkills); ++i) {
        const auto name = NameOf(static_cast<SkillsEnum>(i));
        const std::string skill(name ? *name : std::string_view());
        // Rows are matched by the name of the enum value, so the order of the skills table does
        // not matter here, but renaming a skill on one side alone locks it.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&skill](const SkillConfig& r) { return r.Name == skill; });
        if (row == rows.end()) {
            NoRow("skills", "the name " + skill, "the skill stays locked");
            continue;
        }
        if (l >= row->LevelReq) unlocked.push_back(kRewards[i]);
    }
    return unlocked;
}

// Gives the first required level above the main hero's lifetime level. With requirements 10 and
// 50, level 10 gives 50 and level 50 gives kNoLevel. The last row must hold the highest
// requirement, because the early return looks at that row alone.
int EconomyHelpers::GetNextSkillUnlockLevel() const {
    const std::vector<SkillConfig>& rows = Rows(Tables().Skills());
    if (rows.empty()) {
        NoRow("skills", "any row", "no skill left to unlock");
        return kNoLevel;
    }
    const int l = LifetimeLevelOfMainHero();
    if (l >= rows.back().LevelReq) return kNoLevel;
    for (const SkillConfig& row : rows) {
        if (row.LevelReq > l) return row.LevelReq;
    }
    return kNoLevel;
}

// ---- Look-ups ----

namespace {

// The last row, in table order, for which `matches` holds, or null.
template <class T, class F>
const T* LastWhere(const std::vector<T>& rows, F matches) {
    // The scan goes on after a match so that a later row overrides an earlier one; the rows need
    // not be sorted.
    const T* found = nullptr;
    for (const T& row : rows) {
        if (matches(row)) found = &row;
    }
    return found;
}

// The first row, in table order, for which `matches` holds, or null.
template <class T, class F>
const T* FirstWhere(const std::vector<T>& rows, F matches) {
    for (const T& row : rows) {
        if (matches(row)) return &row;
    }
    return nullptr;
}

// `found`, else the row at the near end of the table (the first or the last), else the default
// row of an empty table; reported once.
template <class T>
const T& OrEnd(const T* found, const std::vector<T>& rows, bool last, const char* table,
               const std::string& condition) {
    if (found != nullptr) return *found;
    if (rows.empty()) {
        NoRow(table, condition, "an empty row");
        return EmptyRow<T>();
    }
    NoRow(table, condition, last ? "the last row" : "the first row");
    return last ? rows.back() : rows.front();
}

// Whether a list's rows never fall by Chunk, worked out once per list. A load assigns new lists
// and nothing reorders or re-keys the rows of a loaded one, so the answer for the list last seen
// stands while that list is the table's. The list is held, not just its address, so that no later
// list can be mistaken for it by taking over its memory.
template <class T>
class ChunkOrder {
public:
    // The list must not be null; LastAtOrBeforeChunk returns before calling this when it is. The
    // sort check is linear, so it is repeated only when the list or its size changes.
    [[nodiscard]] bool Rising(const Economies::List<T>& list) {
        if (list != m_list || list->size() != m_size) {
            m_list = list;
            m_size = list->size();
            m_rising = std::is_sorted(list->begin(), list->end(),
                                      [](const T& a, const T& b) { return a.Chunk < b.Chunk; });
        }
        return m_rising;
    }

private:
    Economies::List<T> m_list;
    std::size_t m_size = 0;
    bool m_rising = false;
};

// The last row, in table order, whose Chunk is at most `chunk`, or null. On rows rising by Chunk
// that is the row before the first one past `chunk`; other tables are scanned.
template <class T>
const T* LastAtOrBeforeChunk(const Economies::List<T>& list, ChunkOrder<T>& order, int chunk) {
    if (!list) return nullptr;
    const std::vector<T>& rows = *list;
    // Binary search is valid only on sorted rows, so an unsorted table takes the linear scan,
    // which gives the same answer by definition.
    if (!order.Rising(list)) {
        return LastWhere(rows, [chunk](const T& r) { return r.Chunk <= chunk; });
    }
    // With chunks 0, 10, 10, 20, a look-up of 10 stops at the 20 and steps back to the second 10,
    // the same row as the scan would choose. A chunk below the first row leaves nothing to step
    // back to.
    auto past = std::upper_bound(rows.begin(), rows.end(), chunk,
                                 [](int c, const T& r) { return c < r.Chunk; });
    return past == rows.begin() ? nullptr : &*std::prev(past);
}

}  // namespace

const BiomeConfig& EconomyHelpers::GetBiomeConfig(int chunk) const {
    // Each thread has its own cache, so the look-up needs no lock.
    thread_local ChunkOrder<BiomeConfig> order;
    const auto& list = Tables().Biomes();
    const BiomeConfig* found = LastAtOrBeforeChunk(list, order, chunk);
    // Returning here avoids building the condition string for OrEnd, whose arguments are evaluated
    // on every call, found or not.
    if (found != nullptr) return *found;
    return OrEnd(found, Rows(list), false, "biomes", "Chunk <= " + std::to_string(chunk));
}

// Normal and boss chunks have separate tables with the same rule: the last row that starts at or
// before the chunk, or the first row when the chunk comes before them all.
const ChunkGeneratingConfig& EconomyHelpers::GetChunkGeneratingConfig(int chunk,
                                                                      bool bossFight) const {
    const auto& rows =
        bossFight ? Rows(Tables().BossChunkGeneratings()) : Rows(Tables().ChunkGeneratings());
    return OrEnd(
        LastWhere(rows, [chunk](const ChunkGeneratingConfig& r) { return r.Chunk <= chunk; }), rows,
        false, bossFight ? "boss_chunk_generating" : "chunk_generating",
        "Chunk <= " + std::to_string(chunk));
}

// Cumulative: each row up to and including drillLevel adds its reward, in table order, not just
// the row of that level.
std::vector<std::optional<RewardData>> EconomyHelpers::GetDrillRewards(int drillLevel) const {
    std::vector<std::optional<RewardData>> rewards;
    for (const DrillConfig& row : Rows(Tables().Drills())) {
        if (row.Level <= drillLevel) rewards.push_back(row.Reward);
    }
    return rewards;
}

const GamblingConfig& EconomyHelpers::GetGamblingConfig(int level) const {
    const auto& rows = Rows(Tables().Gamblings());
    return OrEnd(LastWhere(rows, [level](const GamblingConfig& r) { return r.Level <= level; }),
                 rows, false, "gambling", "Level <= " + std::to_string(level));
}

// Takes the level of the last row, so the table has to end with its highest level.
int EconomyHelpers::GetMaxGamblingLevel() const {
    const auto& rows = Rows(Tables().Gamblings());
    if (rows.empty()) {
        NoRow("gambling", "any row", "level 0");
        return 0;
    }
    return rows.back().Level;
}

int EconomyHelpers::GetNextGamblingJackpotLevel(int level) const {
    const int max = GetMaxGamblingLevel();
    // At or beyond the top level the answer is the top level itself, even for a larger argument.
    if (level >= max) return max;
    const GamblingConfig* row = FirstWhere(
        Rows(Tables().Gamblings()),
        [level](const GamblingConfig& r) { return r.Level >= level && r.FailChance == 0.0f; });
    if (row == nullptr) {
        NoRow("gambling", "Level >= " + std::to_string(level) + " and FailChance 0",
              "the highest level");
        return max;
    }
    return row->Level;
}

// Each row's Rank is the worst rank it covers, in rising order: with rows 1, 10 and 100, rank 7
// falls in the row of 10, and rank 500 gets the last row.
const TournamentConfig& EconomyHelpers::GetTournamentPriceBracket(int rank) const {
    const auto& rows = Rows(Tables().Tournaments());
    return OrEnd(FirstWhere(rows, [rank](const TournamentConfig& r) { return r.Rank >= rank; }),
                 rows, true, "tournaments", "Rank >= " + std::to_string(rank));
}

// The bracket one step better: with rows 1, 10 and 100, rank 7 gives the row of 1. In the best
// bracket no row is better, and the first row is returned.
const TournamentConfig& EconomyHelpers::GetNextTournamentPriceBracket(int rank) const {
    const auto& rows = Rows(Tables().Tournaments());
    return OrEnd(LastWhere(rows, [rank](const TournamentConfig& r) { return r.Rank < rank; }), rows,
                 false, "tournaments", "Rank < " + std::to_string(rank));
}

std::optional<TournamentTierConfig> EconomyHelpers::GetTournamentTierConfig(int tier) const {
    const auto value = static_cast<TournamentTier>(tier);
    // A number outside the enum gives nothing silently, while a defined tier without a row is
    // logged as a table gap.
    if (!IsDefined(value)) return std::nullopt;
    const TournamentTierConfig* row =
        FirstWhere(Rows(Tables().TournamentTiers()),
                   [value](const TournamentTierConfig& r) { return r.Tier == value; });
    if (row == nullptr) {
        NoRow("tournamentTiers", "Tier " + std::to_string(tier), "none");
        return std::nullopt;
    }
    return *row;
}

int EconomyHelpers::GetNumBoosters() const {
    return static_cast<int>(Rows(Tables().Boosters()).size());
}

int EconomyHelpers::GetTutorialGoalAmount() const {
    return static_cast<int>(Rows(Tables().TutorialGoals()).size());
}

// ---- Amounts and prices ----

BigDouble EconomyHelpers::GetCoinRewardAmount(RewardEnum type, int chunk) const {
    const BigDouble base = GetBiomeConfig(chunk).BlockReward;
    int pack = -1;
    if (type == RewardEnum::AddToCoinsSmall) pack = 0;
    if (type == RewardEnum::AddToCoinsMedium) pack = 1;
    if (type == RewardEnum::AddToCoinsLarge) pack = 2;
    // Every other reward type gets the plain block reward of the chunk's biome.
    if (pack < 0) return base;
    const GameSettings& settings = Settings();
    // The minimum keeps packs worthwhile in early chunks: with multiplier 100 and minimum 500, a
    // block reward of 2 gives 500 and one of 10 gives 1000.
    return BigDouble::Max(base * Big(static_cast<double>(settings.GoldBoosterMultipliers[pack])),
                          Big(static_cast<double>(settings.GoldBoosterMinRewards[pack])));
}

// The amount grows by triangular numbers, one step per RelicsFromBossChunkStep chunks. With start
// 10 and step 5, chunk 10 gives 1, chunk 15 gives 3, and chunk 22 has a = 12 / 5 = 2 and gives 3 *
// 4 / 2 = 6.
BigDouble EconomyHelpers::GetRelicsFromBoss(int relativeChunk) const {
    const GameSettings& settings = Settings();
    if (relativeChunk < settings.RelicsFromBossStartChunk) return BigDouble::ZERO;
    const std::int64_t step =
        Divisor(settings.RelicsFromBossChunkStep, "The setting RelicsFromBossChunkStep");
    const std::int64_t a =
        (static_cast<std::int64_t>(relativeChunk) - settings.RelicsFromBossStartChunk) / step;
    // (a + 1)(a + 2) / 2, halving the even factor first so the product stays in range.
    std::int64_t x = a + 1;
    std::int64_t y = a + 2;
    if (x % 2 == 0) {
        x /= 2;
    } else {
        y /= 2;
    }
    std::int64_t triangle = 0;
    if (__builtin_mul_overflow(x, y, &triangle))
        triangle = std::numeric_limits<std::int64_t>::max();
    return Big(static_cast<double>(triangle));
}

// Returns the first consumable gem pack that holds more than is missing, so the packs must be in
// rising order of amount. With packs of 100, 500 and 1200, missing 100 gives the 500 pack, because
// the comparison is strict, and missing 5000 gives the 1200 pack.
const IAPConfig& EconomyHelpers::GetSmallestGemPurchaseNeeded(int gemsMissing) const {
    const std::vector<IAPConfig>& rows = Rows(Tables().IAPs());
    const IAPConfig* candidate = Row(rows, 0, "iaps", "an empty row");
    if (candidate == nullptr) return EmptyRow<IAPConfig>();
    for (const IAPConfig& row : rows) {
        if (!row.Reward || row.Reward->Type != RewardEnum::AddToGems ||
            row.Type != IAPType::Consumable) {
            continue;
        }
        // Remembers the latest gem pack, the answer when none is large enough. If the table has no
        // gem pack at all, its first row is returned.
        candidate = &row;
        if (Big(static_cast<double>(gemsMissing)) < row.Reward->Amount) return row;
    }
    return *candidate;
}

int EconomyHelpers::GetBoosterCost(int boosterIndex, int boostersBought) const {
    const BoosterConfig* row = Row(Rows(Tables().Boosters()), boosterIndex, "boosters",
                                   "no price, the purchase is refused");
    if (row == nullptr) return kRefusedGems;
    // The price rises by a fixed amount per earlier purchase: an initial 50 with an increase of 25
    // costs 100 after two. The 64-bit sum is clamped, so a very high count cannot wrap to a low
    // price.
    const std::int64_t price = static_cast<std::int64_t>(row->InitialGemCost) +
                               static_cast<std::int64_t>(boostersBought) * row->GemCostIncrease;
    return Clamp(price);
}

int EconomyHelpers::GetBlockToGems(int type, const BigDouble& amount) const {
    const auto& rates = Settings().BlocksToGems;
    if (type < 0 || static_cast<std::size_t>(type) >= rates.size()) {
        NoRow("the setting BlocksToGems", "the index " + std::to_string(type),
              "no price, the purchase is refused");
        return kRefusedGems;
    }
    // Rounds up, so a fraction of a gem is charged as a whole one: 10 blocks at rate 0.25 make 2.5
    // and cost 3. An infinite or oversized result is held within int.
    const float gems = std::ceil(rates[static_cast<std::size_t>(type)] * amount.ToFloat());
    return engine::TruncateSaturated<int>(gems);
}

// Prices only the shortfall of each resource; a surplus of one does not pay for another. Relics go
// through their own curve, the six materials through the rates of GetBlockToGems.
int EconomyHelpers::GetCraftingGemCost(const CraftingRequirement& have,
                                       const CraftingRequirement& req) const {
    constexpr int r = CraftingRequirement::kRelics;
    // The subtraction saturates because a refused requirement holds the largest 64-bit value, from
    // which a negative holding would otherwise overflow.
    const std::int64_t missingRelics =
        std::max<std::int64_t>(0, engine::SaturatingSub(req.Resources[r], have.Resources[r]));
    std::int64_t gems = MissingRelicsToGems().Evaluate(Big(static_cast<double>(missingRelics)));
    for (int i = 0; i < r; ++i) {
        const std::int64_t missing =
            std::max<std::int64_t>(0, engine::SaturatingSub(req.Resources[i], have.Resources[i]));
        gems = engine::SaturatingAdd<std::int64_t>(
            gems, GetBlockToGems(i, Big(static_cast<double>(missing))));
    }
    return Clamp(gems);
}

// Builds the price from up to three materials, each read from the crafting row at level + its
// StartingPoint: level 2 with starting point 3 reads row 5. A failed look-up of a row or material
// returns the refused requirement as a whole, since a partly filled one would be too cheap.
CraftingRequirement EconomyHelpers::GetGearUpgradeCost(int id, int level) const {
    constexpr const char* kRefuse = "no price, the upgrade is refused";
    const CraftingMaterialConfig* found =
        Row(Rows(Tables().CraftingMaterial()), id, "crafting_materials", kRefuse);
    if (found == nullptr) return Refused();
    const CraftingMaterialConfig& m = *found;
    const std::vector<CraftingConfig>& crafting = Rows(Tables().Crafting());
    CraftingRequirement req;
    req.Resources[CraftingRequirement::kRelics] = GetRelicCost(id, level);
    // GetRelicCost has no price for level 0 and gives -1; gear with a starting point of 0 or more
    // takes the relics of that crafting row instead.
    if (level == 0 && m.JellyStartingpoint >= 0) {
        const CraftingConfig* jelly = Row(crafting, m.JellyStartingpoint, "crafting", kRefuse);
        if (jelly == nullptr) return Refused();
        req.Resources[CraftingRequirement::kRelics] = jelly->Relics;
    }
    for (const std::optional<MaterialData>& material : {m.Material1, m.Material2, m.Material3}) {
        if (!material) continue;
        const auto t = static_cast<std::int64_t>(material->Type);
        const CraftingConfig* row =
            Row(crafting, static_cast<std::int64_t>(level) + material->StartingPoint, "crafting",
                kRefuse);
        if (row == nullptr) return Refused();
        if (t < 0 || t >= static_cast<std::int64_t>(row->Materials.size())) {
            NoRow("crafting",
                  "the material " + std::to_string(t) + " of gear " + std::to_string(id), kRefuse);
            return Refused();
        }
        // Assigns rather than adds, so if two of the materials have the same type, the later one
        // stands.
        req.Resources[static_cast<std::size_t>(t)] = row->Materials[static_cast<std::size_t>(t)];
    }
    return req;
}

std::int64_t EconomyHelpers::GetRelicCost(int id, int level) const {
    // Below level 1 the formula does not apply. The -1 works as "no relics needed", since any
    // holding of 0 or more satisfies it.
    if (level < 1) return -1;
    const GearConfig* row =
        Row(Rows(Tables().Gears()), id, "gears", "no price, the upgrade is refused");
    if (row == nullptr) return kRefusedAmount;
    const double a = row->UpgradeCostA;
    const double b = row->UpgradeCostB;
    const double c = row->UpgradeCostC;
    // Nearest integer, ties to even (the default rounding mode).
    const double value = std::nearbyint(a * std::pow(b, static_cast<double>(level)) + c);
    return engine::TruncateSaturated<std::int64_t>(value);
}

const PiecewiseLinearFunction<BigDouble>& EconomyHelpers::MissingRelicsToGems() {
    // Each point pairs a relic shortfall with gems. The points for 25 and 50 both carry 100, so
    // the price is level between them. The curve is built once, on the first call, and shared
    // through the returned reference.
    static const PiecewiseLinearFunction<BigDouble> curve{
        {BigDouble(0.0), 25},        {BigDouble(5.0), 50},         {BigDouble(10.0), 70},
        {BigDouble(15.0), 80},       {BigDouble(25.0), 100},       {BigDouble(50.0), 100},
        {BigDouble(360.0), 500},     {BigDouble(86400.0), 600},    {BigDouble(604800.0), 700},
        {BigDouble(2628000.0), 800}, {BigDouble(31540000.0), 1000}};
    return curve;
}

const PiecewiseLinearFunction<BigDouble>& EconomyHelpers::SalvageRelicsToGems() {
    // A separate scale from MissingRelicsToGems, so the two must not be swapped: at 360 this one
    // gives 200 gems where the other gives 500.
    static const PiecewiseLinearFunction<BigDouble> curve{
        {BigDouble(0.0), 50},         {BigDouble(60.0), 100},     {BigDouble(360.0), 200},
        {BigDouble(86400.0), 400},    {BigDouble(604800.0), 600}, {BigDouble(2628000.0), 800},
        {BigDouble(31540000.0), 1000}};
    return curve;
}

}  // namespace delve
