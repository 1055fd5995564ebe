/*
 * Runs the player's tournament from countdown to prize. Wire ties clocks, saved record and
 * connection to the runner's properties, so most steps follow from a value changing rather than
 * from a direct call. On a tournament day the ghost runs are fetched and saved to a file; joining
 * waits for a prestige and then stamps the record, which loads the ghosts and sets
 * TournamentActive. While it is active, progress is written into the player's run and ranked
 * against the ghosts. After the end, ClaimTournamentPrice uploads the run, pays the prize and
 * resets the record for the next tournament.
 */
#include "online/tournament/TournamentRunner.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/files/PersistentDataPath.h"
#include "core/helpers/TextUtils.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/BonusTypeHelper.h"
#include "economy/heroes/TrophyMultipliers.h"
#include "economy/notifications/NotificationRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/rewards/RewardFactory.h"
#include "economy/wallet/FundRunner.h"
#include "online/backend/PlayFabService.h"
#include "online/tournament/LeaderboardRunner.h"
#include "online/tournament/TournamentRunTags.h"
#include "online/tournament/TournamentSchedule.h"
#include "online/tournament/TournamentSettings.h"
#include "online/tournament/TournamentStandings.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/random/Random.h"
#include "platform/io/Log.h"
#include "platform/rx/Observable.h"
#include "services/analytics/GameAnalytics.h"
#include "state/record/DataHelper.h"
#include "state/record/PlayerData.h"
#include "state/time/ConnectivityService.h"
#include "state/time/ServerTimeService.h"
#include "world/chunks/ChunkRunner.h"
#include "world/skips/LevelSkipRunner.h"

namespace delve {

DELVE_PROPERTY_CLASS(TournamentRunner, LoggedInPlayfab, TimeTillTournament, TimeTillTournamentClock,
                     TournamentAccessable, CurrentlyInTournament, TournamentFetched,
                     TournamentActive, TournamentEndClock, TournamentEnded,
                     TournamentWorldReached, DisplayNameGiven, TournamentsUnlocked,
                     InternetConnectionAvailable, PlayerRank, PlayerHighestWorld);

namespace {

PlayerData& Record() {
    return PlayerData::Instance();
}

std::int64_t Now() {
    return ServerTimeService::NowTicks();
}

bool Synced() {
    return ServerTimeService::Status().Value() == TimeSyncStatus::Synced;
}

bool Online() {
    return ConnectivityService::InternetConnectionAvailable().Value();
}

// Shows a popup of the scene's registry. A holder the scene has laid out without its popup yet
// (the tournament's screens come with their own templates) shows nothing.
void ShowPopup(engine::Ref<UIPopupManager> BindingManager::*holder) {
    BindingManager* binding = BindingManager::Instance();
    if (binding == nullptr) return;
    UIPopupManager* popup = (binding->*holder).Get();
    // A holder passes with either a template or an existing popup; with neither there is nothing
    // to show.
    if (popup == nullptr || (!popup->m_popupTemplate.valid() && !popup->m_popup)) return;
    popup->ShowInfo();
}

// The runner while it lives; callbacks of answers and timers hold it through this.
struct Handle {
    std::weak_ptr<int> alive;
    TournamentRunner* runner = nullptr;
    // The pointer is handed out only while the token lives. Callbacks ask for it each time they
    // run instead of keeping the result.
    [[nodiscard]] TournamentRunner* Get() const { return alive.expired() ? nullptr : runner; }
};

}  // namespace

TournamentRunner::TournamentRunner()
    : TrophyHeroDamageMultiplier(TrophyMultipliers::Instance().Hero),
      TrophyCompanionDamageMultiplier(TrophyMultipliers::Instance().Companion),
      TrophyAllDamageMultiplier(TrophyMultipliers::Instance().All),
      m_closestTournamentDay(std::numeric_limits<std::int32_t>::max()) {
    // The list starts with this id, and UpdateTournamentLeaderboard adds the player's own ids to
    // it.
    PFIDsUsed.emplace_back(GameSettings::TournamentDummy);
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // Puts a pending join among the runner's subscriptions, so that Release also ends a wait for
    // the prestige.
    m_subscriptions.Add(m_joinWait);
    // Reactive properties deliver their current value on subscribing, so the handlers in Wire
    // already run here with the saved record, before PostInit has been called.
    Wire();
    if (NotificationRunner::Exists()) {
        NotificationRunner::Instance().SetTournamentSource([]() -> std::optional<TournamentTimes> {
            // The runner is looked up on each call instead of being captured, so the source
            // returns no times when there is no runner.
            const TournamentRunner* runner = TournamentRunner::Instance();
            if (runner == nullptr) return std::nullopt;
            TournamentTimes times;
            times.CurrentlyInTournament = runner->CurrentlyInTournament.Value();
            times.TimeTillTournament = static_cast<double>(runner->TimeTillTournament.Value());
            // An end that is not known yet is passed on as 0.
            times.TimeTillTournamentEnd =
                static_cast<double>(runner->TimeTillTournamentEnd.Value().value_or(0));
            return times;
        });
    }
}

void TournamentRunner::Release() {
    m_subscriptions.Dispose();
    // The notification source, the chunk source and the trophy factors are shared with others.
    // Only the current instance clears them, so releasing another runner leaves them to the one in
    // use.
    if (Instance() == this) {
        if (NotificationRunner::Exists()) NotificationRunner::Instance().SetTournamentSource({});
        if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->SetTournamentActiveSource({});
        TrophyMultipliers::Instance().Reset();
    }
    Singleton<TournamentRunner>::Release();
}

void TournamentRunner::Wire() {
    PlayerData& data = Record();
    const Handle self{m_alive, this};

    // 1. Logged in to the backend.
    m_subscriptions.Add(PlayFabService::Instance().LoggedOnPlayerId.Subscribe(
        [this](const std::optional<std::string>& id) {
            LoggedInPlayfab.Value(id.has_value() && !id->empty());
        }));

    // 2. The countdown to the next tournament day.
    m_subscriptions.Add(TickerService::MasterTicksSlow().Subscribe(
        [this](std::int64_t) { RefreshTimeTillTournament(); }));
    m_subscriptions.Add(
        ServerTimeService::IsSynced().Subscribe([this](bool) { RefreshTimeTillTournament(); }));

    // 3. Its text.
    m_subscriptions.Add(TimeTillTournament.Subscribe([this](std::int64_t seconds) {
        // Both -1 (time not synced) and 0 (the tournament day is on) give an empty text.
        TimeTillTournamentClock.Value(seconds <= 0 ? std::string()
                                                   : TextUtils::FormatSecondsShortWithDays(seconds));
    }));

    // 4. A tournament day begins: a tournament held by another device is dropped.
    m_subscriptions.Add(TimeTillTournament.Subscribe([this](std::int64_t seconds) {
        // A countdown of 0 stands for a tournament day that is on now, not for a missing value;
        // before the time is synced it is -1.
        if (seconds == 0 && CheckIfDifferentDevice()) ResetTournamentValues();
    }));

    // 5. Whether the player may join now.
    m_subscriptions.Add(TimeTillTournament.Subscribe([this](std::int64_t) { RefreshAccessable(); }));
    m_subscriptions.Add(data.TournamentIdCurrent.Subscribe([this](std::int32_t) { RefreshAccessable(); }));
    m_subscriptions.Add(TournamentFetched.Subscribe([this](bool) { RefreshAccessable(); }));
    m_subscriptions.Add(ConnectivityService::InternetConnectionAvailable().Subscribe(
        [this](bool) { RefreshAccessable(); }));

    // 6. A tournament joined on this device is held.
    m_subscriptions.Add(data.TournamentIdCurrent.Subscribe([this](std::int32_t id) {
        // The device is compared at the moment the id changes, so the record must name the device
        // before it gets the id.
        CurrentlyInTournament.Value(id >= 0 && CheckIfSameDevice());
    }));

    // 7. The fetch trigger.
    auto trigger = [this] {
        // FetchAttempt must be 0, so this starts the first fetch only. FetchTournamentRuns raises
        // the count before it sends, which keeps these four subscriptions from starting another
        // one while retries are under way.
        if (!TournamentFetched.Value() && TimeTillTournament.Value() == 0 &&
            FetchAttempt.Value() == 0) {
            TryToFetchTournament();
        }
    };
    m_subscriptions.Add(TournamentFetched.Subscribe([trigger](bool) { trigger(); }));
    m_subscriptions.Add(TimeTillTournament.Subscribe([trigger](std::int64_t) { trigger(); }));
    m_subscriptions.Add(FetchAttempt.Subscribe([trigger](std::int32_t) { trigger(); }));
    m_subscriptions.Add(LoggedInPlayfab.Subscribe([trigger](bool) { trigger(); }));

    // 8. The start watcher.
    m_subscriptions.Add(data.TournamentTimeStamp.Subscribe([this](std::int64_t stamp) {
        const std::int64_t now = Now();
        // Runs for the saved stamp too, which resumes a running tournament after a restart. The
        // stamp 0 left by a reset ends long before now and starts nothing. The saturating sum
        // keeps an extreme stamp from overflowing.
        const std::int64_t end =
            engine::SaturatingAdd(stamp, TournamentSettings::Current().DurationTicks());
        if (stamp <= now && now <= end && CheckIfSameDevice()) {
            // The runs must be in place before TournamentActive is announced: its subscribers
            // update the standings, and UpdateTournamentLeaderboard returns early without runs.
            TournamentRuns.SetValueAndForceNotify(LoadTournamentRuns());
            TournamentActive.SetValueAndForceNotify(true);
        }
    }));

    // 9. The end clock.
    m_subscriptions.Add(TickerService::MasterTicks().Subscribe(
        [this](std::int64_t) { RefreshTimeTillTournamentEnd(); }));
    m_subscriptions.Add(
        ServerTimeService::IsSynced().Subscribe([this](bool) { RefreshTimeTillTournamentEnd(); }));
    m_subscriptions.Add(data.TournamentIdCurrent.Subscribe(
        [this](std::int32_t) { RefreshTimeTillTournamentEnd(); }));

    // 10. Its text.
    m_subscriptions.Add(TimeTillTournamentEnd.Subscribe([this](const std::optional<std::int64_t>& s) {
        TournamentEndClock.Value(!s || *s <= 0 ? std::string() : TextUtils::FormatSecondsShort(*s));
    }));

    // 11. Ended and not claimed; the final standings once it is.
    auto ended = [this] {
        const std::optional<std::int64_t>& end = TimeTillTournamentEnd.Value();
        // The id is tested as well because TimeTillTournamentEnd keeps its last value after a
        // reset; that negative number alone would go on reporting an ended tournament.
        TournamentEnded.Value(end.has_value() && *end < 0 &&
                              Record().TournamentIdCurrent.Value() >= 0);
    };
    m_subscriptions.Add(
        TimeTillTournamentEnd.Subscribe([ended](const std::optional<std::int64_t>&) { ended(); }));
    m_subscriptions.Add(data.TournamentIdCurrent.Subscribe([ended](std::int32_t) { ended(); }));
    m_subscriptions.Add(TournamentEnded.Subscribe([this](bool isEnded) {
        if (isEnded) LoadTournamentEndedValues();
    }));

    // 12, 13. The world reached and the display name.
    m_subscriptions.Add(data.MainChunk.Subscribe([this](std::int32_t chunk) {
        TournamentWorldReached.Value(chunk >= kWorldReachedChunk);
    }));
    m_subscriptions.Add(data.DisplayName.Subscribe(
        [this](const std::string& name) { DisplayNameGiven.Value(!name.empty()); }));

    // 14. The feature opens; opening while the scene runs shows the popup.
    auto unlocked = [this] {
        const bool open = Record().LifetimePrestiges.Value() > 0 ||
                          Record().LifetimeChunk.Value() > kUnlockLifetimeChunk;
        TournamentsUnlocked.Value(open);
    };
    m_subscriptions.Add(data.LifetimePrestiges.Subscribe([unlocked](std::int32_t) { unlocked(); }));
    m_subscriptions.Add(data.LifetimeChunk.Subscribe([unlocked](std::int32_t) { unlocked(); }));
    // Skip(1) drops the state just worked out from the saved record, so a feature that is already
    // open does not show its popup at each start of the scene.
    m_subscriptions.Add(TournamentsUnlocked.AsObservable().Skip(1).Subscribe([](bool open) {
        if (open) ShowPopup(&BindingManager::TournamentUnlockedParent);
    }));

    // 15, 16. Trophies: the first medals value may buy a tier; every tier held sets the factors.
    m_subscriptions.Add(data.Medals.AsObservable().First().Subscribe(
        [self](std::int32_t) {
            if (TournamentRunner* runner = self.Get()) runner->TryToBuyTrophy(false);
        },
        [](std::exception_ptr) {}));
    m_subscriptions.Add(data.Trophies.Subscribe(
        [this](std::int32_t tier) { CalculateTrophiesMultiplier(tier); }));

    // 17. The connection.
    m_subscriptions.Add(ConnectivityService::InternetConnectionAvailable().Subscribe(
        [this](bool online) { InternetConnectionAvailable.Value(online); }));
}

void TournamentRunner::PostInit() {
    PlayerData& data = Record();
    const rx::Observable<bool> online = ConnectivityService::InternetConnectionAvailable().AsObservable();
    if (LeaderboardRunner* leaderboards = LeaderboardRunner::Instance()) {
        m_subscriptions.Add(
            rx::CombineLatest(leaderboards->LeaderboardUpdateTrigger.AsObservable(),
                              TournamentEnded.AsObservable(), online,
                              [](bool, bool isEnded, bool connected) { return connected && !isEnded; })
                .Subscribe([this](bool record) {
                    if (record) UpdateTournamentRun();
                }));
    }
    // A stand-by source for a scene without skip runner. It must deliver one value, because
    // CombineLatest below would otherwise never emit.
    rx::Observable<bool> skipping = rx::Observable<bool>::Return(false);
    if (LevelSkipRunner* skips = LevelSkipRunner::Instance()) {
        skipping = skips->SkippingLevels.AsObservable();
    }
    m_subscriptions.Add(
        rx::CombineLatest(TournamentEnded.AsObservable(), online, data.MainChunk.AsObservable(),
                          TournamentActive.AsObservable(), skipping,
                          [](bool isEnded, bool connected, std::int32_t, bool active, bool skip) {
                              return connected && !isEnded && active && !skip;
                          })
            .Subscribe([this](bool record) {
                if (record) UpdateTournamentRun();
            }));
    if (ChunkRunner* chunks = ChunkRunner::Instance()) {
        const Handle self{m_alive, this};
        // The source holds the runner through the handle and answers false once the runner is
        // gone.
        chunks->SetTournamentActiveSource([self] {
            const TournamentRunner* runner = self.Get();
            return runner != nullptr && runner->TournamentActive.Value();
        });
    }
}

// --- schedule and joining ------------------------------------------------------------------

void TournamentRunner::RefreshTimeTillTournament() {
    // -1 until the clock is synced, so that neither the fetch nor the joining, which both ask for
    // 0, can start on an unsynced time.
    TimeTillTournament.Value(Synced() ? GetTimeTillTournament() : -1);
}

void TournamentRunner::RefreshTimeTillTournamentEnd() {
    // When a condition fails the old value stays; it is not cleared. Readers have to look at the
    // tournament id as well, as step 11 of Wire does.
    if (Record().TournamentIdCurrent.Value() >= 0 && Synced() && CheckIfSameDevice()) {
        TimeTillTournamentEnd.Value(GetTimeTillTournamentEnd());
    }
}

void TournamentRunner::RefreshAccessable() {
    // Needs a tournament day, no tournament held, fetched ghosts and a connection. Wire calls this
    // again when one of the four changes.
    TournamentAccessable.Value(TimeTillTournament.Value() == 0 &&
                               Record().TournamentIdCurrent.Value() < 0 &&
                               TournamentFetched.Value() && Online());
}

void TournamentRunner::GetClosestTournamentDay() {
    const TournamentSettings settings = TournamentSettings::Current();
    const int today = TournamentSchedule::WeekdayOf(ServerTimeService::UtcNow());
    // True while a tournament joined on another device is still within its duration; the schedule
    // takes this into account when it picks the day.
    const bool otherDeviceRuns =
        CheckIfDifferentDevice() &&
        Now() < engine::SaturatingAdd(Record().TournamentTimeStamp.Value(), settings.DurationTicks());
    m_closestTournamentDay = TournamentSchedule::ClosestDay(settings.Days, today, otherDeviceRuns);
    // Static, so the warning appears once per run of the program, although this method is called
    // on each slow tick.
    static bool s_noDayLogged = false;
    if (m_closestTournamentDay == TournamentSchedule::kNoDay && !s_noDayLogged) {
        io::Log::Warning("TournamentDays names no weekday: there is no tournament day");
        s_noDayLogged = true;
    }
}

std::int64_t TournamentRunner::GetTimeTillTournament() {
    // Worked out anew on each call, as the weekday and the state of the other device may have
    // changed since the last tick.
    GetClosestTournamentDay();
    return TournamentSchedule::SecondsTill(ServerTimeService::UtcNow(), m_closestTournamentDay);
}

std::int64_t TournamentRunner::GetTimeTillTournamentEnd() const {
    const std::int64_t end = engine::SaturatingAdd(Record().TournamentTimeStamp.Value(),
                                                   TournamentSettings::Current().DurationTicks());
    // The division drops the fraction towards zero: 0.5 s past the end still gives 0, and 1.5 s
    // gives -1. Since TournamentEnded asks for less than 0, it turns true a full second after the
    // end.
    return engine::SaturatingSub(end, Now()) / kTicksPerSecond;
}

bool TournamentRunner::CheckIfDifferentDevice() {
    const std::string& device = Record().TournamentEnteringDevice.Value();
    // Not the plain opposite of CheckIfSameDevice: an empty device, which ResetTournamentValues
    // leaves behind, does not count as another one.
    return !device.empty() && device != PlayFabService::DeviceAccountId();
}

bool TournamentRunner::CheckIfSameDevice() {
    return Record().TournamentEnteringDevice.Value() == PlayFabService::DeviceAccountId();
}

void TournamentRunner::JoinTournament() {
    GameAnalytics::Instance().TournamentEvent.OnNext(true);
    // Clears the record before the prestige starts. Until its PrestigePost phase arrives the id
    // stays at -1, so no tournament is held during the sequence.
    ResetTournamentValues();
    PrestigeRunner* prestige = PrestigeRunner::Instance();
    if (prestige == nullptr) {
        io::Log::Error("\"Main\" has no prestige runner: the tournament cannot start");
        return;
    }
    prestige->StartPrestigeSequence();
    const Handle self{m_alive, this};
    m_joinWait.Set(prestige->PrestigeTriggered.AsObservable()
                       .First([](PrestigeOrder phase) { return phase == PrestigeOrder::PrestigePost; })
                       .Subscribe(
                           [self](PrestigeOrder) {
                               if (TournamentRunner* runner = self.Get()) runner->SetTournamentValues();
                           },
                           [](std::exception_ptr) {}));
}

void TournamentRunner::SetTournamentValues() {
    PlayerData& data = Record();
    // The device goes in first: subscribers of the id and of the time stamp call CheckIfSameDevice
    // while those values are being set, and would not see this device's tournament otherwise.
    data.TournamentEnteringDevice.Value(PlayFabService::DeviceAccountId());
    data.TournamentIdCurrent.Value(kTournamentId);
    // A negative setting counts as 0, which keeps the range for the draw valid.
    const std::int32_t variation = std::max(TournamentSettings::Current().VariationSeconds, 0);
    const std::int64_t r = engine::Random::Current().Range(0, variation);
    // The start is moved back by the drawn seconds. With a draw of 25 the tournament counts as 25
    // s old at once and ends 25 s earlier than a full duration from now.
    data.TournamentTimeStamp.Value(engine::SaturatingSub(Now(), r * kTicksPerSecond));
}

void TournamentRunner::ResetTournamentValues() {
    PlayerData& data = Record();
    // Switched off before the record is cleared, so that the recording subscription in PostInit
    // does not react to the values changed below.
    TournamentActive.SetValueAndForceNotify(false);
    data.TournamentTimeStamp.Value(0);
    data.TournamentIdCurrent.Value(-1);
    data.TournamentLastPointOnline.Value(-1);
    // The cleared run has its full length, filled with 0, rather than being empty.
    data.TournamentRun.Value(std::vector<std::int16_t>(PlayerData::kTournamentRunLength, 0));
    data.TournamentEnteringDevice.Value(std::string());
    // Forced notifications reach the fetch trigger even when the values were false and 0 already,
    // so the ghosts are looked for again after each reset.
    TournamentFetched.SetValueAndForceNotify(false);
    FetchAttempt.SetValueAndForceNotify(0);
}

// --- ghost runs and standings --------------------------------------------------------------

std::string TournamentRunner::TournamentFilePath() {
    return PersistentDataPath::Get() + std::string(TOURNAMENT_FILE);
}

void TournamentRunner::TryToFetchTournament() {
    // Loading comes before the comparison because it also sets TotalDaysSinceStart from the file.
    // A file saved today spares the fetch; one from another day does not count.
    const Runs runs = LoadTournamentRuns();
    if (runs && TotalDaysSinceStart == TournamentSchedule::WholeDays(Now())) {
        TournamentFetched.SetValueAndForceNotify(true);
        return;
    }
    if (LoggedInPlayfab.Value()) FetchTournamentRuns();
}

void TournamentRunner::FetchTournamentRuns() {
    const std::optional<std::string>& id = PlayFabService::Instance().LoggedOnPlayerId.Value();
    // Returning before the count is raised leaves a first attempt at 0, so the trigger in Wire can
    // try again later.
    if (!id || id->empty() || !Online()) return;
    FetchAttempt.Value(FetchAttempt.Value() + 1);
    const Handle self{m_alive, this};
    PlayFabService::Instance().GetTournamentLeaderboard(
        TournamentRunTags::RunKey(kTournamentId),
        [self](const Leaderboard& board) {
            TournamentRunner* runner = self.Get();
            if (runner == nullptr) return;
            // Saved before TournamentFetched turns true, since that opens joining, and a joined
            // tournament loads its ghosts from this file.
            runner->SaveTournamentRuns(board.Entries, kTournamentId);
            runner->TournamentFetched.SetValueAndForceNotify(true);
        },
        [self](const std::string& failure) {
            TournamentRunner* runner = self.Get();
            if (runner == nullptr) return;
            // The count already includes the attempt that failed. With a limit of 3, the first two
            // failures set a timer each and the third logs the warning.
            if (runner->FetchAttempt.Value() >= kMaxFetchAttempts) {
                io::Log::Warning("Tournament runs: " + std::to_string(kMaxFetchAttempts) +
                                 " fetches failed (last: " + failure + "); no more tries");
                return;
            }
            // Kept among the subscriptions, so a waiting retry ends together with the runner.
            runner->m_subscriptions.Add(rx::Timer(kFetchRetrySeconds).Subscribe([self](std::int64_t) {
                if (TournamentRunner* again = self.Get()) again->FetchTournamentRuns();
            }));
        },
        kGhostRows, false, 0);
}

void TournamentRunner::SaveTournamentRuns(const std::vector<LeaderboardEntry>& entries,
                                          std::int32_t tournamentID) {
    // The current day number is stored with the runs; TryToFetchTournament compares it later to
    // tell whether the file is from today.
    SaveTournamentRuns(TournamentRunsFile::ToJSON(
        entries, tournamentID, TournamentSchedule::WholeDays(Now()),
        TournamentSettings::Current().VariationSeconds, GameSettings::Instance().PlayFabTitleId()));
}

void TournamentRunner::SaveTournamentRuns(const io::Json& json) {
    TournamentRunsFile::Write(TournamentFilePath(), json);
}

TournamentRunner::Runs TournamentRunner::LoadTournamentRuns() {
    return JSONToTournamentRun(LoadTournamentRunsToJSON(TournamentFilePath()));
}

std::optional<io::Json> TournamentRunner::LoadTournamentRunsToJSON(const std::string& path) {
    return TournamentRunsFile::Read(path);
}

TournamentRunner::Runs TournamentRunner::JSONToTournamentRun(const std::optional<io::Json>& json) {
    if (!json) return nullptr;
    std::optional<TournamentRunsFile::Runs> runs =
        TournamentRunsFile::FromJSON(*json, TournamentSettings::Current().Points);
    if (!runs) return nullptr;
    // Besides converting, this updates TotalDaysSinceStart. A date of 0 or less leaves the earlier
    // value, and a date beyond 32 bits is capped instead of wrapping.
    if (runs->Date > 0) {
        TotalDaysSinceStart = static_cast<std::int32_t>(
            std::min<std::int64_t>(runs->Date, std::numeric_limits<std::int32_t>::max()));
    }
    return std::make_shared<std::vector<TournamentRunStruct>>(std::move(runs->List));
}

std::int32_t TournamentRunner::GetNextPoint(double seconds) {
    const TournamentSettings settings = TournamentSettings::Current();
    return TournamentStandings::GetNextPoint(seconds, settings.Interval(), settings.Points);
}

void TournamentRunner::UpdateTournamentRun() {
    PlayerData& data = Record();
    const TournamentSettings settings = TournamentSettings::Current();
    const std::int64_t elapsed = engine::SaturatingSub(Now(), data.TournamentTimeStamp.Value());
    // Stored in ticks. UpdateTournamentLeaderboard reads it back, so the point written here and
    // the rank shown are based on the same moment.
    data.TournamentLastPointOnline.Value(elapsed);
    const double seconds = static_cast<double>(elapsed) / static_cast<double>(kTicksPerSecond);
    // After the duration the run is left as it is, while the standings are still updated.
    if (seconds < static_cast<double>(settings.DurationSeconds)) {
        const std::int32_t p = TournamentStandings::GetNextPoint(seconds, settings.Interval(),
                                                                  settings.Points);
        std::vector<std::int16_t> run = data.TournamentRun.Value();
        run.resize(PlayerData::kTournamentRunLength, 0);
        // Limited to the range of a run value, as a larger chunk would wrap in the conversion to
        // 16 bits.
        const auto chunk = static_cast<std::int16_t>(
            std::clamp<std::int32_t>(data.MainChunk.Value(), 0, std::numeric_limits<std::int16_t>::max()));
        // Raises the current point and those after it, but lowers none. With p = 2 and chunk 9,
        // {3, 5, 5, 5} becomes {3, 5, 9, 9}; a later chunk of 4 changes nothing. The last value is
        // therefore the highest chunk recorded so far, which the claim and the upload rely on.
        for (std::size_t i = static_cast<std::size_t>(p); i < run.size(); ++i) {
            if (run[i] < chunk) run[i] = chunk;
        }
        data.TournamentRun.SetValueAndForceNotify(run);
    }
    UpdateTournamentLeaderboard();
}

void TournamentRunner::UpdateTournamentLeaderboard() {
    PlayerData& data = Record();
    const TournamentSettings settings = TournamentSettings::Current();
    const double elapsed = static_cast<double>(data.TournamentLastPointOnline.Value()) /
                           static_cast<double>(kTicksPerSecond);
    const std::int32_t d =
        TournamentStandings::GetNextPoint(elapsed, settings.Interval(), settings.Points);
    const Runs runs = TournamentRuns.Value();
    // Without ghost runs nothing is published, and the rows and PlayerRank stay as they were.
    if (!runs) return;
    const std::string& playerId = data.PFId.Value();
    // Each id is kept once. Ids used earlier stay in the list, so Rank also receives those from
    // before a change of account.
    if (std::find(PFIDsUsed.begin(), PFIDsUsed.end(), playerId) == PFIDsUsed.end()) {
        PFIDsUsed.push_back(playerId);
    }
    TournamentRunStruct player;
    player.PlayerId = playerId;
    player.DisplayName = data.DisplayName.Value();
    player.RegionTag = std::string(kPlayerRegion);
    player.Variation = 0;
    player.Run = data.TournamentRun.Value();
    const auto point = static_cast<std::size_t>(d);
    // A point beyond the end of the run scores 0 instead of reading past it.
    player.CurrentScore = point < player.Run.size() ? player.Run[point] : std::int16_t{0};
    // The player's row is moved into the call and must not be read after it.
    const std::int32_t rank = TournamentStandings::Rank(*runs, PFIDsUsed, std::move(player), elapsed,
                                                        settings.Interval(), settings.Points);
    // Row k of the standings is the same row object from one update to the next, so a screen
    // that shows it follows its values; only what changed publishes.
    std::size_t shown = 0;
    for (std::size_t k = 0; k < runs->size(); ++k) {
        const TournamentRunStruct& run = (*runs)[k];
        // A ghost that has not started yet has the score -1 and gets no row.
        if (run.CurrentScore < 0) continue;
        // The pool grows when needed and is never shortened, so a row that drops out of view is
        // used again later.
        if (shown == m_rowPool.size()) m_rowPool.emplace_back();
        LeaderboardEntry& row = m_rowPool[shown++];
        row.PlayerId.Value(run.PlayerId);
        row.DisplayName.Value(run.DisplayName);
        row.StatValue.Value(run.CurrentScore);
        row.Position.Value(static_cast<std::int32_t>(k + 1));
        std::string flag;
        // The region is lowered letter by letter: "DE" gives "Flags/de". An empty region gives an
        // empty path.
        if (!run.RegionTag.empty()) {
            flag = "Flags/";
            for (const char c : run.RegionTag) {
                flag.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            }
        }
        row.PicturePath.Value(std::optional<std::string>(std::move(flag)));
    }
    // The published list holds the same rows; it is made anew only when their count changes.
    if (!m_publishedRows || m_publishedRows->size() != shown) {
        m_publishedRows = std::make_shared<const std::vector<LeaderboardEntry>>(
            m_rowPool.begin(), m_rowPool.begin() + static_cast<std::ptrdiff_t>(shown));
    }
    if (LeaderboardRunner* leaderboards = LeaderboardRunner::Instance()) {
        // Forced, because the list is often the same pointer as before although values in its rows
        // have changed.
        leaderboards->TournamentLeaderboard.SetValueAndForceNotify(m_publishedRows);
    }
    PlayerRank.SetValueAndForceNotify(rank);
}

void TournamentRunner::LoadTournamentEndedValues() {
    // After a restart past the end, the start watcher has loaded no runs, so they are read from
    // the file here.
    if (!TournamentRuns.Value()) TournamentRuns.SetValueAndForceNotify(LoadTournamentRuns());
    // The elapsed time is renewed first, because the standings are worked out from this stored
    // value and not from the clock.
    Record().TournamentLastPointOnline.Value(
        engine::SaturatingSub(Now(), Record().TournamentTimeStamp.Value()));
    UpdateTournamentLeaderboard();
}

// --- claim, upload, trophies ---------------------------------------------------------------

void TournamentRunner::ClaimTournamentPrice() {
    // A claim pays once, and only for an ended tournament.
    if (m_claiming || !TournamentEnded.Value()) return;
    // Popups, events and rewards below may run other code before they return; while the flag is
    // set, a claim made from there returns at once.
    m_claiming = true;
    PlayerData& data = Record();
    const std::int32_t id = data.TournamentIdCurrent.Value();
    // The upload, the highest world and the prize bracket all need the run, the id or the rank, so
    // they come before the reset at the end.
    UploadTournamentRun(id);
    const std::vector<std::int16_t>& run = data.TournamentRun.Value();
    PlayerHighestWorld.Value(run.empty() ? 0 : run.back());
    ShowPopup(&BindingManager::TournamentRewardsClaimingParent);
    GameAnalytics::Instance().TournamentEvent.OnNext(false);
    if (const EconomyHelpers* helpers = EconomyHelpers::Instance()) {
        const TournamentConfig bracket = helpers->GetTournamentPriceBracket(PlayerRank.Value());
        for (const RewardData& reward : bracket.Rewards) {
            if (reward.Type == RewardEnum::Invalid) continue;
            if (reward.Type == RewardEnum::AddToBerries) {
                const double amount = reward.Amount.ToDouble();
                // Whole berries only, at most a million: 3.7 gives 3, and zero or a negative
                // amount gives none.
                const auto count = amount > 0.0 ? static_cast<std::int64_t>(std::min(amount, 1.0e6)) : 0;
                const int unlocked = helpers->GetNumUnlockedHeroes(data.LifetimeChunk.Value());
                for (std::int64_t i = 0; i < count; ++i) {
                    // Each berry is an action of its own with the amount 1, so an amount of 3
                    // creates and grants three separate rewards.
                    const RewardData one{RewardEnum::AddToBerries, BigDouble(1.0)};
                    if (auto action = RewardFactory::ToRewardAction(one, RarityEnum::Common, unlocked,
                                                                    std::nullopt, -1)) {
                        action->GiveReward();
                    }
                }
            } else if (auto action = RewardFactory::ToRewardAction(reward, RarityEnum::Common, -1,
                                                                   std::nullopt, -1)) {
                action->GiveReward();
            }
        }
    } else {
        io::Log::Error("\"Main\" has no economy helpers: the tournament prize is not paid");
    }
    // Sets the id to -1, which turns TournamentEnded false through its subscription; a second
    // claim is then refused even after the flag below is cleared.
    ResetTournamentValues();
    m_claiming = false;
}

void TournamentRunner::UploadTournamentRun(std::int32_t tournamentID) {
    const std::vector<std::int16_t>& run = Record().TournamentRun.Value();
    // The last value stands for the whole run, as no earlier point of a recorded run is higher. A
    // run refused here is only kept from the upload; the claim goes on.
    const std::int32_t last = run.empty() ? 0 : run.back();
    if (last > TournamentSettings::Current().BiggestLegitValue) {
        io::Log::Warning("The tournament run ends above the largest legitimate value; not uploaded");
        return;
    }
    io::Json arguments = io::Json::Object();
    const std::string key = TournamentRunTags::RunKey(tournamentID);
    arguments.Add("Tag", io::Json::String(key));
    arguments.Add("Data", io::Json::String(DataHelper::ConvertInt16ArrayToString(run)));
    // The tag is sent first and the statistic follows from its success callback, so a failed tag
    // leaves the statistic unsent. The callback holds copies of the key and id and not the runner,
    // which may be gone by then.
    PlayFabService::Instance().ExecuteCloudScript(
        "updatePlayerTag",
        [key, tournamentID](const io::Json&) {
            io::Json statistic = io::Json::Object();
            statistic.Add("StatisticName", io::Json::String(key));
            statistic.Add("Value", io::Json::Integer(tournamentID));
            PlayFabService::Instance().UpdatePlayerStatistic(std::move(statistic), {}, {});
        },
        {}, std::move(arguments));
}

void TournamentRunner::TryToBuyTrophy(bool showUnlocking) {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (helpers == nullptr) return;
    PlayerData& data = Record();
    // Looks at the next tier only, so one call buys at most one: with 2 trophies it asks for tier
    // 3. Past the last tier there is no row and nothing is bought.
    const std::optional<TournamentTierConfig> cfg =
        helpers->GetTournamentTierConfig(data.Trophies.Value() + 1);
    if (!cfg) return;
    if (data.Medals.Value() < cfg->Requirement) return;
    data.Trophies.Value(static_cast<std::int32_t>(cfg->Tier));
    if (FundRunner* wallet = FundRunner::Instance()) {
        // The requirement is also the price: with 40 medals and a requirement of 30, 10 remain.
        wallet->RemoveMedals(cfg->Requirement);
    } else {
        data.Medals.Value(data.Medals.Value() - cfg->Requirement);
    }
    if (showUnlocking) ShowPopup(&BindingManager::TournamentTrophyUnlockedParent);
}

void TournamentRunner::CalculateTrophiesMultiplier(std::int32_t tier) {
    BigDouble hero(1.0);
    BigDouble companion(1.0);
    BigDouble all(1.0);
    if (const EconomyHelpers* helpers = EconomyHelpers::Instance()) {
        // Built up from 1 on each call rather than added to the current factors, so repeated
        // notifications do not stack the bonuses. A tier without a row is passed over.
        for (std::int32_t t = 1; t <= tier; ++t) {
            const std::optional<TournamentTierConfig> row = helpers->GetTournamentTierConfig(t);
            if (!row) continue;
            // The bonus type decides how an amount is combined with the factor so far. The three
            // factors are kept apart, and other bonus types change none of them.
            const auto& f = BonusTypeHelper::CreateBigDoubleFunction(row->Bonus.BonusType);
            switch (row->Bonus.BonusType) {
                case BonusTypeEnum::AllDamage: all = f(all, row->Bonus.Amount); break;
                case BonusTypeEnum::AllCompanionDamage:
                    companion = f(companion, row->Bonus.Amount);
                    break;
                case BonusTypeEnum::TapDamage: hero = f(hero, row->Bonus.Amount); break;
                default: break;
            }
        }
    }
    // Published after the loop, so subscribers see the finished factors and not the steps between
    // tiers. Without economy helpers all three are 1.
    TrophyHeroDamageMultiplier.Value(hero);
    TrophyCompanionDamageMultiplier.Value(companion);
    TrophyAllDamageMultiplier.Value(all);
}

}  // namespace delve
