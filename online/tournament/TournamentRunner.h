#pragma once
// The main scene's runner of the weekly tournament.
//
// Schedule. On the weekdays of TournamentDays (UTC days of the device's clock, without the server
// offset) the player may join a tournament that lasts TournamentDurationSeconds from the moment
// of joining. TimeTillTournament is 0 during a tournament day, the seconds to the next one
// otherwise, and -1 while the server clock is not synced or when the setting names no weekday.
// A tournament joined on another device keeps this device off: the next tournament day here is
// the runner-up while it runs, and the first tournament day that begins here after its end drops
// it unclaimed.
//
// Joining goes through a prestige: the player's clock starts at the prestige's PrestigePost phase
// (minus a random offset below TournamentVariationSeconds).
//
// Ghost runs. Once per UTC day the runs of other players (statistic "T1" and their run tags) are
// fetched from the backend and kept in the runs file; a restart on the same day reads the file
// and asks nothing. A failed fetch is tried again 60 s later, at most 10 attempts in all, until a
// join or a claim re-arms it. An anchor answer without rows counts as a failed fetch.
//
// Recording and standings. While the tournament runs online, every new main chunk raises the
// player's run from the current point on and recomputes the standings (TournamentStandings),
// published in LeaderboardRunner.TournamentLeaderboard with the player's rank.
//
// Claim. Uploads the run (unless its final value is above TournamentBiggestLegitValue), pays the
// prize bracket of the final rank (each berry to its own companion) and clears the tournament;
// it pays once: a second claim while one runs, or a claim without an ended tournament, grants
// nothing. Medals buy trophy tiers, one per call; the tiers held make the three damage factors of
// TrophyMultipliers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "online/backend/LeaderboardEntry.h"
#include "online/tournament/TournamentRunStruct.h"
#include "online/tournament/TournamentRunsFile.h"
#include "platform/io/Json.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace delve {

class TournamentRunner : public Singleton<TournamentRunner> {
public:
    using Runs = std::shared_ptr<std::vector<TournamentRunStruct>>;

    static constexpr std::string_view TOURNAMENT_FILE = "/saveHelp.idl";
    static constexpr std::int32_t kTournamentId = 1;
    static constexpr std::int32_t kGhostRows = 99;
    static constexpr std::int32_t kMaxFetchAttempts = 10;
    static constexpr double kFetchRetrySeconds = 60.0;
    static constexpr std::int32_t kWorldReachedChunk = 70;
    static constexpr std::int32_t kUnlockLifetimeChunk = 44;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // The region shown with the player's own row.
    static constexpr std::string_view kPlayerRegion = "FI";

    TournamentRunner();
    void Release() override;

    rx::ReactiveProperty<bool> LoggedInPlayfab{false};
    rx::ReactiveProperty<std::int64_t> TimeTillTournament{-1};
    rx::ReactiveProperty<std::string> TimeTillTournamentClock{std::string()};
    rx::ReactiveProperty<bool> TournamentAccessable{false};
    rx::ReactiveProperty<bool> CurrentlyInTournament{false};
    rx::ReactiveProperty<bool> TournamentFetched{false};
    rx::ReactiveProperty<bool> TournamentActive{false};
    // None until the end clock has had a value.
    rx::ReactiveProperty<std::optional<std::int64_t>> TimeTillTournamentEnd{std::nullopt};
    rx::ReactiveProperty<std::string> TournamentEndClock{std::string()};
    rx::ReactiveProperty<bool> TournamentEnded{false};
    rx::ReactiveProperty<bool> TournamentWorldReached{false};
    rx::ReactiveProperty<bool> DisplayNameGiven{false};
    rx::ReactiveProperty<bool> TournamentsUnlocked{false};
    rx::ReactiveProperty<bool> InternetConnectionAvailable{false};
    rx::ReactiveProperty<std::int32_t> PlayerRank{-1};
    rx::ReactiveProperty<std::int32_t> PlayerHighestWorld{0};
    // Player ids never shown as ghosts: the anchor, then the player.
    std::vector<std::string> PFIDsUsed;
    rx::ReactiveProperty<Runs> TournamentRuns{nullptr};
    rx::ReactiveProperty<std::int32_t> FetchAttempt{0};
    std::int32_t TotalDaysSinceStart = 0;
    // The process's trophy factors (TrophyMultipliers), which the hero damage reads.
    rx::ReactiveProperty<BigDouble>& TrophyHeroDamageMultiplier;
    rx::ReactiveProperty<BigDouble>& TrophyCompanionDamageMultiplier;
    rx::ReactiveProperty<BigDouble>& TrophyAllDamageMultiplier;

    // The scene-start hook: the recording triggers and the chunk builder's tournament flag.
    void PostInit();

    // --- schedule and joining -----------------------------------------------------------------
    void JoinTournament();
    void ResetTournamentValues();
    void SetTournamentValues();
    void GetClosestTournamentDay();
    [[nodiscard]] std::int32_t ClosestTournamentDay() const { return m_closestTournamentDay; }
    [[nodiscard]] std::int64_t GetTimeTillTournament();
    [[nodiscard]] std::int64_t GetTimeTillTournamentEnd() const;
    [[nodiscard]] static bool CheckIfDifferentDevice();
    [[nodiscard]] static bool CheckIfSameDevice();

    // --- ghost runs and standings -------------------------------------------------------------
    void TryToFetchTournament();
    void FetchTournamentRuns();
    void SaveTournamentRuns(const std::vector<LeaderboardEntry>& entries, std::int32_t tournamentID);
    void SaveTournamentRuns(const io::Json& json);
    [[nodiscard]] Runs LoadTournamentRuns();
    [[nodiscard]] static std::optional<io::Json> LoadTournamentRunsToJSON(const std::string& path);
    [[nodiscard]] Runs JSONToTournamentRun(const std::optional<io::Json>& json);
    void UpdateTournamentRun();
    [[nodiscard]] static std::int32_t GetNextPoint(double seconds);
    void UpdateTournamentLeaderboard();
    void LoadTournamentEndedValues();
    // The runs file's path in the data folder.
    [[nodiscard]] static std::string TournamentFilePath();

    // --- claim, upload, trophies --------------------------------------------------------------
    void ClaimTournamentPrice();
    void UploadTournamentRun(std::int32_t tournamentID);
    void TryToBuyTrophy(bool showUnlocking);
    void CalculateTrophiesMultiplier(std::int32_t tier);

private:
    void Wire();
    void RefreshTimeTillTournament();
    void RefreshTimeTillTournamentEnd();
    void RefreshAccessable();

    std::int32_t m_closestTournamentDay;
    // The rows of the standings, reused from update to update.
    std::vector<LeaderboardEntry> m_rowPool;
    std::shared_ptr<const std::vector<LeaderboardEntry>> m_publishedRows;
    bool m_claiming = false;
    SceneSubscriptions m_subscriptions;
    // The wait of the last join for its prestige's PrestigePost phase.
    rx::SerialDisposable m_joinWait;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace delve
