/*
 * Turns streams, player record changes and ad results into named analytics events and keeps user
 * properties up to date. InitializeGameAnalytics runs once: it sets the properties, subscribes to
 * its sources and then sends the events of the session under way. Events go through Track, so
 * AnalyticsService checks them and adds the global parameters, while user properties go to
 * sdk::Analytics directly. Subscriptions last until the destructor disposes them; the one on the
 * main hero is kept apart in m_mainHero, because FollowRecordLists sets it again. The callbacks in
 * m_readers may be unset, and each is tested before it is called.
 */
#include "services/analytics/GameAnalytics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/clock/FrameRateCounter.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/settings/GameSettings.h"
#include "platform/app/Application.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/routines/Wait.h"
#include "platform/sdk/analytics/Analytics.h"
#include "services/QualitySettings.h"
#include "services/QualitySettingsRunner.h"
#include "services/ads/AdService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AnalyticsText.h"
#include "services/xpromo/XPromoPlugin.h"
#include "state/enums/TournamentTier.h"
#include "state/record/HeroState.h"
#include "state/record/PlayerData.h"
#include "state/time/ConnectivityService.h"
#include "state/time/SessionService.h"

namespace delve {
namespace {

using Parameters = sdk::Analytics::Parameters;

// Tick counts are divided by this as integers, so 90 minutes count as 1 hour.
constexpr std::int64_t kTicksPerHour = 60 * SessionService::kTicksPerMinute;
// The banked materials in event parameters, Grass to Relics.
constexpr std::array<std::string_view, PlayerData::kMaterialCount> kMaterialKeys = {
    "Material_Grass", "Material_Dirt",  "Material_Wood",  "Material_Stone",
    "Material_Metal", "Material_Gold", "Material_Jelly",
};

void Track(const std::string& name, Parameters parameters = {}) {
    AnalyticsService::Instance().TrackEvent(name, std::move(parameters));
}

std::string CurrentChunk() {
    return AnalyticsText::Of(PlayerData::Instance().MainChunk.Value());
}

// Every record of a stream becomes one event of that name with the record's parameters.
template <class Record>
void Report(const rx::Observable<Record>& stream, std::string name,
            rx::CompositeDisposable& owner) {
    // The name moves into the callback, because the subscription outlives this call. asDictionary
    // runs once per record, as it arrives.
    stream
        .Subscribe(
            [name = std::move(name)](const Record& record) { Track(name, record.asDictionary()); })
        .AddTo(owner);
}

// A property set from its source's value now and again at every change to another value.
template <class T>
void Follow(const rx::Observable<T>& source, std::string name, rx::CompositeDisposable& owner) {
    // The text is compared, not the value, so two successive values that format alike set the
    // property once. The source's first value sets it at subscription.
    source.Select([](const T& value) { return AnalyticsText::Of(value); })
        .DistinctUntilChanged()
        .Subscribe([name = std::move(name)](const std::string& text) {
            sdk::Analytics::Current().SetUserProperty(name, text);
        })
        .AddTo(owner);
}

// Sets a snapshot: unlike with Follow, later changes of the source do not reach the property.
void SetOnce(const std::string& name, const std::string& value) {
    sdk::Analytics::Current().SetUserProperty(name, value);
}

// The graphics performance of the device, sent from the scene's loader unless the scene ends
// first.
engine::Routine GpuPerf() {
    // The frame rate and the quality setting are read after this wait, not when the report was
    // scheduled.
    co_await engine::WaitForSeconds(GameAnalytics::kGpuPerfDelaySeconds);
    const app::Application& application = app::Application::Instance();
    // The graphics quality runner's high detail: the stored quality is high.
    auto& prefs = app::Application::Instance().PlayerPrefs();
    const bool highDetails =
        prefs.GetInt(QualitySettingsRunner::kGraphicQualityKey, QualitySettings::kLowQuality) ==
        QualitySettings::kHighQuality;
    Track("GpuPerf", {{"GPU", application.GraphicsDeviceName()},
                      {"RAM", AnalyticsText::Of(application.SystemMemorySize())},
                      {"FPS", AnalyticsText::Of(FrameRateCounter::AvgFps())},
                      {"HighDetail", AnalyticsText::Of(highDetails)}});
}

}  // namespace

// The pause listener and several subscriptions capture this, so they must end before the members
// do. A listener id of 0 means none was added, as when InitializeGameAnalytics never ran.
GameAnalytics::~GameAnalytics() {
    if (m_pauseListener != 0) app::Application::Instance().RemoveListener(m_pauseListener);
    m_mainHero.Dispose();
    m_subscriptions.Dispose();
}

// The order matters. Inited is set first because FollowRecordLists returns without it.
// SendSessionEvents is called directly, since ReportPlayerRecord skips the current session number
// and would report only later sessions.
void GameAnalytics::InitializeGameAnalytics() {
    if (Inited()) return;
    SetInited(true);
    SetUserProperties();
    ReportRecords();
    ReportPlayerRecord();
    ReportServices();
    FollowRecordLists();
    SendSessionEvents();
    m_pauseListener = app::Application::Instance().AddPauseListener([this](bool paused) {
        // Runs on return from a pause, not on entering one.
        if (!paused && m_readers.ActivateSocialApp) m_readers.ActivateSocialApp();
    });
}

// Follows the lifetime level of the main hero, which is the reader's choice or else the first hero
// of the record. It can be called again to follow another hero object: m_mainHeroLevel keeps the
// last level seen, so a difference found then is reported. With 12 remembered and 15 found, one
// event goes out; on the first call nothing is remembered and none does.
void GameAnalytics::FollowRecordLists() {
    if (!Inited()) return;
    PlayerData& data = PlayerData::Instance();
    HeroState* hero = nullptr;
    if (m_readers.MainHeroState) {
        hero = m_readers.MainHeroState();
    } else if (!data.HeroStates.empty()) {
        hero = data.HeroStates.front().get();
    }
    if (hero == nullptr) return;
    const int level = hero->LifetimeLevel.Value();
    if (m_mainHeroLevel && *m_mainHeroLevel != level) Track("New_Max_Hero_Level");
    m_mainHeroLevel = level;
    // Skip(1) leaves out the current level, which was compared above; without it each call would
    // send an event.
    m_mainHero.Set(hero->LifetimeLevel.Skip(1).Subscribe([this](int changed) {
        m_mainHeroLevel = changed;
        Track("New_Max_Hero_Level");
    }));
}

void GameAnalytics::ReportRecords() {
    Report(PopupDecisions.AsObservable(), "Popup_Decision", m_subscriptions);
    Report(GemTransactions.AsObservable(), "Gem_Transaction", m_subscriptions);
    Report(ChestTransactions.AsObservable(), "Chest_Transaction", m_subscriptions);
    Report(KeyTransactions.AsObservable(), "Key_Added", m_subscriptions);
    Report(BerryTransaction.AsObservable(), "Berry_Added", m_subscriptions);
    Report(AnalyticsService::Instance().FortunePodsResult.AsObservable(), "Fortune_Pod_Result",
           m_subscriptions);
    Report(XPromoPlugin::XPromoActions().AsObservable(), "X_Promo_Action", m_subscriptions);
    ObjectTapped
        .Subscribe([](const std::string& object) { Track("Object_Tapped", {{"Object_Tapped", object}}); })
        .AddTo(m_subscriptions);
    GoalCompleted
        .Subscribe([](const CompletedGoal& goal) {
            Track("Achievement_Completed", {{"Goal_ID", goal.ID}});
        })
        .AddTo(m_subscriptions);
    NewBundle
        .Subscribe([](IAPProductEnum offer) { Track("Offer_Given", {{"Offer", AnalyticsText::Of(offer)}}); })
        .AddTo(m_subscriptions);
    GearUpgraded
        .Subscribe([](const UpgradedGear& gear) {
            Track("Gear_Upgrade", {{"GearLevel", AnalyticsText::Of(gear.level)},
                                   {"GearID", AnalyticsText::Of(gear.gearIndex)}});
        })
        .AddTo(m_subscriptions);
    SkillUsed
        .Subscribe([](SkillsEnum skill) {
            const auto& states = PlayerData::Instance().SkillStates;
            const auto index = static_cast<std::size_t>(skill);
            // A skill with no state in the record counts as used 0 times. The index is unsigned,
            // so a negative enum value would also fail the bounds test.
            const int used = index < states.size() && states[index] != nullptr
                                 ? states[index]->LifetimeUsed.Value()
                                 : 0;
            Track("Skill_Used",
                  {{"Skill", AnalyticsText::Of(skill)}, {"Lifetime_Used", AnalyticsText::Of(used)}});
        })
        .AddTo(m_subscriptions);
    TournamentEvent
        .Subscribe([this](bool joined) {
            // True means the player joined, false that the tournament ended; the standing is read
            // only in the second case.
            if (joined) {
                Track("TournamentStarted", {{"Current_Chunk", CurrentChunk()}});
                return;
            }
            const TournamentStanding standing =
                m_readers.TournamentStandings ? m_readers.TournamentStandings()
                                              : TournamentStanding{};
            Track("TournamentEnded",
                  {{"Current_Chunk", CurrentChunk()},
                   {"Highest_Chunk_Reached", AnalyticsText::Of(standing.highestChunk)},
                   {"Position", AnalyticsText::Of(standing.position)}});
        })
        .AddTo(m_subscriptions);
    BossBattleResult
        .Subscribe([](bool won) {
            Track("BossBattleResult",
                  {{"Result", AnalyticsText::Of(won)}, {"Current_Chunk", CurrentChunk()}});
        })
        .AddTo(m_subscriptions);
    // One phase is let through, so the other phases of a prestige send nothing. SendPrestige reads
    // the backpack at that moment.
    PrestigeTriggered.AsObservable()
        .Where([](PrestigeOrder phase) { return phase == PrestigeOrder::PrestigeStart; })
        .Subscribe([this](PrestigeOrder) { SendPrestige(); })
        .AddTo(m_subscriptions);
    m_readers.LevelEditorEvents
        .Subscribe([](const std::string& event) { Track("Level_Editor", {{"Event", event}}); })
        .AddTo(m_subscriptions);
}

// Skip(1) drops the value each property publishes on subscription, so only changes during this run
// become events. Without it every launch would report a new session, chunk and so on.
void GameAnalytics::ReportPlayerRecord() {
    PlayerData& data = PlayerData::Instance();
    data.SessionNumber.Skip(1)
        .Subscribe([this](std::int32_t) { SendSessionEvents(); })
        .AddTo(m_subscriptions);
    data.TutorialStep.Skip(1)
        .Subscribe([this](std::int32_t step) { SendTutorialStep(step); })
        .AddTo(m_subscriptions);
    // Shared, because the callback must keep the last exponent after this method returns. It
    // starts from the current value, so the first change is compared with what the player already
    // had: an exponent going from 3 to 4 sends an event, staying at 4 does not.
    auto exponent = std::make_shared<std::int64_t>(data.LifetimeCoins.Value().Exponent());
    data.LifetimeCoins.Skip(1)
        .Subscribe([exponent](const BigDouble& coins) {
            if (coins.Exponent() == *exponent) return;
            *exponent = coins.Exponent();
            Track("New_LTE_Digit");
        })
        .AddTo(m_subscriptions);
    data.LifetimeChunk.Skip(1)
        .Subscribe([](std::int32_t) { Track("New_Max_Chunk"); })
        .AddTo(m_subscriptions);
    data.LifetimeCreatures.Skip(1)
        .Subscribe([](std::int32_t) { Track("New_Max_Companions"); })
        .AddTo(m_subscriptions);
    data.HasReviewed.Skip(1)
        .Where([](bool reviewed) { return reviewed; })
        .Subscribe([](bool) { Track("fb_mobile_rate", {{"fb_max_rating_value", "5"}}); })
        .AddTo(m_subscriptions);
    data.Trophies.Skip(1)
        .Subscribe([](std::int32_t trophies) {
            // The new property value is itself cast to the tier and sent as its member name.
            Track("TournamentReward",
                  {{"RewardType", AnalyticsText::Of(static_cast<TournamentTier>(trophies))}});
        })
        .AddTo(m_subscriptions);
    data.MainChunk.Skip(1)
        .Where([](std::int32_t chunk) { return chunk == kGpuPerfChunk; })
        .Subscribe([this](std::int32_t) { ScheduleGpuPerf(); })
        .AddTo(m_subscriptions);
}

void GameAnalytics::ReportServices() {
    AdService& ads = AdService::Instance();
    ads.AdStarted()
        .Subscribe([](const AdWatched& ad) { Track("Ad_Started", ad.asDictionary()); })
        .AddTo(m_subscriptions);
    // The first value is skipped here, but not for AdStarted. Skipped and failed ads share one
    // event, whose parameters come from the ad record, and None sends nothing.
    ads.AdResults()
        .Skip(1)
        .Subscribe([](const AdWatched& ad) {
            switch (ad.result) {
                case V2PShowResult::Finished:
                    Track("Ad_Watched", ad.asDictionary());
                    break;
                case V2PShowResult::Failed:
                case V2PShowResult::Skipped:
                    Track("Ad_Failed", ad.asDictionary());
                    break;
                case V2PShowResult::None:
                    break;
            }
        })
        .AddTo(m_subscriptions);
}

// Follow serves values that can change during the run, SetOnce those read at start-up. Without a
// Friends reader both friend counts come from a default FriendCounts.
void GameAnalytics::SetUserProperties() {
    PlayerData& data = PlayerData::Instance();
    sdk::Analytics::Current().SetUserId(data.PlayerId.value_or(std::string()));
    SetOnce("Build_Number", app::Application::Instance().Version());
    Follow(data.DaysRetained.AsObservable(), "Days_Retained", m_subscriptions);
    SetOnce("Games_Installed", XPromoPlugin::InstalledApps());
    const FriendCounts friends = m_readers.Friends ? m_readers.Friends() : FriendCounts{};
    SetOnce("Friends_Giftable", AnalyticsText::Of(friends.giftable));
    SetOnce("Friends_Playing", AnalyticsText::Of(friends.playing));
    Follow(data.HasReviewed.AsObservable(), "Has_Reviewed", m_subscriptions);
    SetOnce("Hours_In_Lifetime",
            AnalyticsText::Of(SessionService::Instance().TicksPlayedInLifetime() / kTicksPerHour));
    std::string segments;
    for (const std::string& segment : GameSettings::Instance().Segments) {
        // A comma is added only once there is text, so a and b give a,b and no segments give empty
        // text.
        if (!segments.empty()) segments += ',';
        segments += segment;
    }
    SetOnce("Segments", segments);
    Follow(MusicVolume.AsObservable(), "Music", m_subscriptions);
    Follow(data.NotificationDecision.AsObservable(), "Notifications_Decided", m_subscriptions);
    Follow(ConnectivityService::InternetConnectionAvailable().AsObservable(), "Online",
           m_subscriptions);
    Follow(data.ReviewState.AsObservable(), "Review_State", m_subscriptions);
    Follow(SFXVolume.AsObservable(), "Sound", m_subscriptions);
    Follow(ARSupported.AsObservable(), "AR_Editor_Supported", m_subscriptions);
    SetOnce("Language", data.Language.value_or(std::string()));
    SetOnce("PFID", data.PFId.Value());
    SetOnce("FBID", data.FBId.Value());
}

void GameAnalytics::SendSessionEvents() const {
    const PlayerData& data = PlayerData::Instance();
    std::int64_t destroyed = 0;
    for (const auto& cell : data.LifetimeBlocksDestroyed) {
        // Saturating, so a huge total stops at the limit instead of overflowing a signed integer,
        // which would be undefined.
        destroyed = engine::SaturatingAdd(destroyed, cell.Value());
    }
    Track("Session_Started",
          {{"LastSavedBy", data.LastSavedBy.value_or(std::string())},
           {"HoursSinceLastSession",
            AnalyticsText::Of(SessionService::Instance().TicksSinceLastSave() / kTicksPerHour)},
           {"Lifetime_BlocksDestroyed", AnalyticsText::Of(destroyed)}});
    Parameters balance;
    for (std::size_t i = 0; i < kMaterialKeys.size(); ++i) {
        // A material missing from the record counts as 0, so every key is present in the event.
        const std::int64_t banked =
            i < data.BlocksCollected.size() ? data.BlocksCollected[i].Value() : 0;
        balance.emplace_back(std::string(kMaterialKeys[i]), AnalyticsText::Of(banked));
    }
    Track("Session_Balance", std::move(balance));
}

void GameAnalytics::SendPrestige() const {
    const PlayerData& data = PlayerData::Instance();
    Parameters banked;
    for (std::size_t i = 0; i < kMaterialKeys.size(); ++i) {
        // The Convert members must follow ConvertGrass in the order of kMaterialKeys: index 3
        // gives ConvertGrass + 3, whose bonus is reported under Material_Stone. A new material
        // needs both lists changed together.
        const auto kind = static_cast<BonusTypeEnum>(static_cast<int>(BonusTypeEnum::ConvertGrass) +
                                                     static_cast<int>(i));
        // Without a reader the amount stays as carried; 40 carried with a bonus of 1.5 is sent as
        // 60.
        const double multiplier = m_readers.CombinedBonus ? m_readers.CombinedBonus(kind) : 1.0;
        const double carried =
            i < data.BlocksInBackpack.size()
                ? static_cast<double>(data.BlocksInBackpack[i].Value())
                : 0.0;
        banked.emplace_back(std::string(kMaterialKeys[i]), AnalyticsText::Of(carried * multiplier));
    }
    Track("Prestige", std::move(banked));
}

void GameAnalytics::SendTutorialStep(int step) const {
    // The stage reported is one below the step: a change to step 3 reports stage 2.
    const int index = step - 1;
    const std::optional<std::string> id =
        m_readers.TutorialGoalId ? m_readers.TutorialGoalId(index) : std::nullopt;
    Parameters stage = {{"FTUE_Stage", id.value_or(std::string())},
                        {"FTUE_Stage_ID", AnalyticsText::Of(index)}};
    // Passed as a copy, so the global parameters are added to Track's list and not to stage, which
    // the engine event below sends.
    Track("FTUE_Stage_Done", stage);
    // The engine's own analytics hears of the step too, without the global parameters; the
    // analytics switch holds for it as well.
    if (GameSettings::Instance().AnalyticsEnabled) {
        sdk::Analytics::Current().EngineCustomEvent("FTUE_Stage_Done", stage);
    }
}

void GameAnalytics::ScheduleGpuPerf() const {
    const PlayerData& data = PlayerData::Instance();
    // After a first prestige no report is sent.
    if (data.LifetimePrestiges.Value() != 0) return;
    // The graphics quality runner's low frame rate: the stored rate is 30.
    if (app::Application::Instance().PlayerPrefs().GetInt(QualitySettingsRunner::kFrameRateKey,
                                                          QualitySettings::kDefaultFrameRate) ==
        QualitySettingsRunner::kLowFrameRate) {
        return;
    }
    // Without a scene loader no report is made.
    if (SceneLoader* loader = SceneLoader::Instance()) loader->StartRoutine(GpuPerf());
}

}  // namespace delve
