/*
 * Collects the figures of a simulated run and writes them as one JSON document. AfterFrame follows
 * chunk times and welcome-back coins from frame to frame, AddMinute copies the current figures
 * into a row, and Text joins these rows with the state of the main scene read at that moment.
 * Write therefore has to be called while that scene is still there, or the state is null. MayWrite
 * judges the path before the run, and Write looks at it once more.
 */
#include "app/report/BalanceReport.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "core/config/EnumNames.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearRunner.h"
#include "economy/heroes/HeroCostRunner.h"
#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/heroes/HeroUnlockRunner.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillRunner.h"
#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/io/Json.h"
#include "state/enums/BlockType.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/enums/SkillsEnum.h"
#include "state/record/PlayerData.h"
#include "state/save/SaveLoad.h"
#include "world/boss/BossBattleRunner.h"
#include "world/chunks/ChunkRunner.h"
#include "world/progress/WelcomeBackRunner.h"

namespace delve::app::report {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kFramesPerSecond = 60.0;
// 36,000,000,000 ticks, at ten million a second; the LL suffixes keep the product out of 32-bit
// arithmetic, where it would overflow.
constexpr std::int64_t kTicksPerHour = 3600LL * 10'000'000LL;
// Levels in the bulk price the report quotes beside the price of one.
constexpr int kBulkLevels = 10;

std::string Big(const BigDouble& value) {
    return value.ToString();
}

// A list too short to have a cell for the type counts as zero of it, so index 5 in a list of 5
// gives 0.
std::int64_t Material(const PlayerData::CellList<std::int64_t>& cells, BlockType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < cells.size() ? cells[index].Value() : 0;
}

Json Optional(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

Json MinuteJson(const MinuteFigures& row) {
    return Json{{"minute", row.minute},
                {"mainChunk", row.mainChunk},
                {"lifetimeChunk", row.lifetimeChunk},
                {"coins", row.coins},
                {"gems", row.gems},
                {"relics", row.relics},
                {"relicsCarried", row.relicsCarried},
                {"taps", row.taps},
                {"bossesWon", row.bossesWon},
                {"bossesLost", row.bossesLost},
                {"prestiges", row.prestiges},
                {"lastChunkSeconds", Optional(row.lastChunkSeconds)}};
}

// Every hero the chunk reached has unlocked, as its runners hold it.
Json HeroesJson(HeroTeamRunner& team) {
    // Without an unlock runner the count stays 0 and the list comes out empty. The loop also stops
    // at NumHeroes, in case the count is larger than the number of heroes.
    int unlocked = 0;
    if (HeroUnlockRunner* unlock = HeroUnlockRunner::Instance()) {
        unlocked = unlock->NumUnlockedHeroes.Value();
    }
    const EconomyHelpers& helpers = EconomyHelpers::Current();
    Json heroes = Json::array();
    for (int hero = 0; hero < unlocked && hero < HeroTeamRunner::NumHeroes(); ++hero) {
        const HeroRunner* runner = team.GetOrCreateHeroRunner(hero);
        const HeroDamageRunner* damage = team.GetOrCreateHeroDamageRunner(hero);
        // A hero skipped here leaves a gap, so entries are to be matched by their index field and
        // not by position.
        if (runner == nullptr || damage == nullptr) continue;
        const int level = runner->Level.Value();
        // The prices the hero's upgrade button charges for one level and for ten (below 1 it
        // charges 1, as the cost runner shows).
        auto price = [](BigDouble cost) { return cost < BigDouble(1.0) ? BigDouble(1.0) : cost; };
        heroes.push_back(Json{
            {"index", hero},
            {"level", level},
            {"tier", runner->Tier.Value()},
            {"damage", Big(damage->Damage.Value())},
            {"nextLevelCost", Big(price(helpers.GetUpgradeCost(hero, level)))},
            {"tenLevelsCost", Big(price(helpers.GetUpgradeCostRepeat(hero, level, kBulkLevels)))}});
    }
    return heroes;
}

Json BonusesJson() {
    Json bonuses = Json::object();
    // Relies on the kinds being numbered from 0 without gaps and having names of their own: two
    // kinds with one name would share a key, and the later would replace the earlier.
    for (int kind = 0; kind < CumulativeBonusRunner::kCount; ++kind) {
        const auto bonus = static_cast<BonusTypeEnum>(kind);
        bonuses[ToString(bonus)] = Big(CumulativeBonusRunner::Current(bonus));
    }
    return bonuses;
}

Json ChunkJson(const PlayerData& data) {
    const int chunk = data.MainChunk.Value();
    // Both figures begin as null and stay so when their runner is absent; boss is null as well
    // when IsNextChunkBoss says no to the current chunk, so null alone does not tell the two cases
    // apart.
    Json out{{"index", chunk}, {"hitPoints", nullptr}, {"boss", nullptr}};
    if (ChunkRunner* chunks = ChunkRunner::Instance()) {
        out["hitPoints"] = Big(chunks->ChunkMaxHealth.Value());
    }
    if (ChunkRunner::IsNextChunkBoss(chunk)) {
        if (BossBattleRunner* boss = BossBattleRunner::Instance()) {
            out["boss"] = Json{{"hitPoints", Big(boss->BossFullHP.Value())},
                               {"timeLimitSeconds", boss->BossMaxDuration.Value()}};
        }
    }
    return out;
}

Json SkillsJson() {
    Json skills = Json::array();
    SkillCollectionRunner* collection = SkillCollectionRunner::Instance();
    if (collection == nullptr) return skills;
    for (std::size_t i = 0; i < SkillCollectionRunner::kSkillCount; ++i) {
        const auto skill = static_cast<SkillsEnum>(i);
        const SkillRunner& runner = collection->GetOrCreateSkillRunner(skill);
        skills.push_back(Json{{"name", ToString(skill)},
                              {"levelRequired", runner.LevelReq.Value()},
                              {"locked", runner.Locked.Value()},
                              {"amount", runner.Amount.Value()},
                              {"durationSeconds", runner.MaxDuration.Value()},
                              {"cooldownSeconds", runner.Config().CoolDownSeconds},
                              {"active", runner.Active.Value()},
                              {"cooldownSecondsLeft", runner.CooldownSeconds.Value()}});
    }
    return skills;
}

Json GearJson() {
    Json gear = Json::array();
    GearCollectionRunner* collection = GearCollectionRunner::Instance();
    if (collection == nullptr) return gear;
    for (const GearRunner* runner : collection->Gears()) {
        gear.push_back(Json{{"index", runner->GearIndex}, {"level", runner->Level.Value()}});
    }
    return gear;
}

// The state of the main scene; null while its runners are not there (another scene, a start-up
// that did not arrive).
Json StateJson() {
    // The hero team stands for the whole scene here: without it nothing else is read. The unlock,
    // chunk, boss, skill, gear and welcome-back runners are tested where they are used, so one of
    // them missing blanks only its own part.
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr) return nullptr;
    const PlayerData& data = PlayerData::Instance();
    Json welcomeBack{{"coinsPerHour", nullptr}};
    if (const WelcomeBackRunner* runner = WelcomeBackRunner::Instance()) {
        welcomeBack["coinsPerHour"] = Big(runner->GetWelcomeBackCoins(kTicksPerHour));
    }
    return Json{{"heroes", HeroesJson(*team)}, {"bonuses", BonusesJson()},
                {"chunk", ChunkJson(data)},    {"welcomeBack", std::move(welcomeBack)},
                {"skills", SkillsJson()},      {"gear", GearJson()}};
}

// The welcome-back coins a save document leaves waiting; nothing when it has none readable.
std::optional<BigDouble> WelcomeBackOf(std::string_view file) {
    // Any standard exception from loading counts the same as a missing entry, so the caller can go
    // on to the backup.
    try {
        const io::Json document = SaveLoad::Instance().LoadToJSON(file);
        const io::Json* coins = document.Find("WelcomebackCoins");
        if (coins == nullptr || !coins->IsString()) return std::nullopt;
        return BigDouble::TryParse(coins->Text());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// A readable amount in the main save ends the search even when it is zero; the backup is asked
// only when the main save yields none, and zero is the answer when neither has one.
BigDouble BalanceReport::SavedWelcomeBackCoins() {
    if (auto coins = WelcomeBackOf(SaveLoad::SAVE_FILE)) return *coins;
    if (auto coins = WelcomeBackOf(SaveLoad::BAK_FILE)) return *coins;
    return BigDouble::ZERO;
}

// The saved coins are the level from which AfterFrame measures, so coins waiting before the run
// are not counted as earned in it. With 100 saved, a first pending amount of 250 counts 150.
BalanceReport::BalanceReport(std::string path, std::optional<std::uint64_t> seed,
                             double awayMinutes, BigDouble savedWelcomeBack)
    : m_path(std::move(path)),
      m_seed(seed),
      m_awayMinutes(awayMinutes),
      m_welcomeBackPending(std::move(savedWelcomeBack)) {}

void BalanceReport::AfterFrame(std::int64_t frame, bool inMainScene) {
    if (!inMainScene) {
        // Forgets the chunk, so time spent outside the main scene never ends up in a chunk time.
        m_chunk = -1;
        return;
    }
    const PlayerData& data = PlayerData::Instance();
    const int chunk = data.MainChunk.Value();
    // A chunk reached one after the other is timed; any other change (the first frame in the
    // scene, a prestige) starts the clock again without a time.
    if (chunk != m_chunk) {
        // Reaching chunk 11 at frame 1200 and chunk 12 at frame 1500 gives 300 / 60 = 5 seconds. A
        // jump from 12 to 14 gives none and leaves the last time standing.
        if (m_chunk >= 0 && chunk == m_chunk + 1 && m_chunkFrame >= 0) {
            m_lastChunkSeconds = static_cast<double>(frame - m_chunkFrame) / kFramesPerSecond;
        }
        m_chunk = chunk;
        m_chunkFrame = frame;
    }

    // The pending welcome-back coins rise when an absence is counted and fall to zero when they
    // are paid (doubled first when the ad was watched) or a prestige forfeits them.
    const BigDouble& pending = data.WelcomebackCoins.Value();
    const int prestiges = data.LifetimePrestiges.Value();
    // A fall that does not reach zero changes neither total. The prestige count is compared with
    // the last call's, so coins that vanish in the same step as a prestige are not booked as paid.
    if (pending > m_welcomeBackPending) {
        m_welcomeBackEarned = m_welcomeBackEarned + (pending - m_welcomeBackPending);
    } else if (pending == BigDouble::ZERO && m_welcomeBackPending > BigDouble::ZERO &&
               prestiges == m_prestiges) {
        if (const WelcomeBackRunner* runner = WelcomeBackRunner::Instance()) {
            m_welcomeBackPaid = m_welcomeBackPaid + runner->CollectedCoins.Value();
        }
    }
    m_welcomeBackPending = pending;
    m_prestiges = prestiges;
}

// Adds a row in call order without checking the minute for repeats or gaps. Prestiges come from
// the player's lifetime count and not from the prestige step's own counter, so they need not start
// at zero.
void BalanceReport::AddMinute(std::int64_t minute, const player::PlayStats& stats) {
    const PlayerData& data = PlayerData::Instance();
    MinuteFigures row;
    row.minute = minute;
    row.mainChunk = data.MainChunk.Value();
    row.lifetimeChunk = data.LifetimeChunk.Value();
    row.coins = Big(data.Coins.Value());
    row.gems = data.Gems.Value();
    row.relics = Material(data.BlocksCollected, BlockType::Relics);
    row.relicsCarried = Material(data.BlocksInBackpack, BlockType::Relics);
    row.taps = stats.taps;
    row.bossesWon = stats.bossesWon;
    row.bossesLost = stats.bossesLost;
    row.prestiges = data.LifetimePrestiges.Value();
    row.lastChunkSeconds = m_lastChunkSeconds;
    m_minutes.push_back(std::move(row));
}

std::string BalanceReport::Text(std::int64_t frames, double wallSeconds) const {
    Json minutes = Json::array();
    for (const MinuteFigures& row : m_minutes) minutes.push_back(MinuteJson(row));
    // Frames are turned to minutes by 60 * 60 = 3600, so 5400 frames are 1.5 simulated minutes,
    // however long the run took by the wall clock. A missing seed is written as null.
    Json document{{"run",
                   {{"seed", m_seed ? Json(*m_seed) : Json(nullptr)},
                    {"awayMinutes", m_awayMinutes},
                    {"simulatedMinutes", static_cast<double>(frames) / (60.0 * kFramesPerSecond)},
                    {"frames", frames},
                    {"wallSeconds", wallSeconds},
                    {"welcomeBackEarned", Big(m_welcomeBackEarned)},
                    {"welcomeBackPaid", Big(m_welcomeBackPaid)}}},
                  {"minutes", std::move(minutes)},
                  {"state", StateJson()}};
    return document.dump(2) + "\n";
}

bool BalanceReport::MayWrite(const std::string& path, const std::string& dataFolder,
                             std::string& error) {
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path target(path);
    const fs::file_status status = fs::status(target, failed);
    // A path with nothing there may also set the error code, so the type is tested too: a new file
    // is allowed, a failed look is not.
    if (failed && status.type() != fs::file_type::not_found) {
        error = "--report " + path + ": cannot be looked at (" + failed.message() + ")";
        return false;
    }
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular) {
        error = "--report " + path + ": not a regular file; the report is written only to a new " +
                "file or over a regular one";
        return false;
    }
    // The data folder and the report's folder compared as they resolve, links and ".." read.
    const fs::path report = fs::weakly_canonical(fs::absolute(target, failed), failed);
    const fs::path data = fs::weakly_canonical(fs::absolute(fs::path(dataFolder), failed), failed);
    if (!data.empty()) {
        // Compares whole path elements, so /a/data2/r.json is not inside /a/data. The paths part
        // at the first element that differs; if the data folder ran out first, the report lies
        // below it.
        auto inside = std::mismatch(data.begin(), data.end(), report.begin(), report.end());
        // The second case is a data folder ending in a separator, whose last element is empty:
        // /a/data/ parts from /a/data/r.json at that empty element, with nothing after it.
        const bool under = inside.first == data.end() ||
                           (std::next(inside.first) == data.end() && inside.first->empty());
        if (under) {
            error = "--report " + path + ": inside the data folder " + dataFolder +
                    ", which holds the game's own files; write the report outside it";
            return false;
        }
    }
    return true;
}

bool BalanceReport::Write(std::int64_t frames, double wallSeconds, std::string& error) const {
    // The path was looked at before the run; whatever was put there since is left alone.
    std::error_code failed;
    // A status that cannot be read has neither of the two accepted types, so it stops the write as
    // well.
    const std::filesystem::file_status status = std::filesystem::status(m_path, failed);
    if (status.type() != std::filesystem::file_type::not_found &&
        status.type() != std::filesystem::file_type::regular) {
        error = m_path + ": no longer a regular file; the report is not written over it";
        return false;
    }
    try {
        Files::WriteAtomic(m_path, Text(frames, wallSeconds));
        return true;
    } catch (const IoError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = m_path + ": " + e.what();
    }
    return false;
}

}  // namespace delve::app::report
