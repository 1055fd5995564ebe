#include "game/startup/MainLoader.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/sceneflow/SceneNames.h"
#include "core/settings/GameSettings.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/notifications/NotificationRunner.h"
#include "game/startup/AcceptOurTermsService.h"
#include "game/startup/DefaultCulture.h"
#include "game/startup/ForceUpdateService.h"
#include "game/startup/InitializationManager.h"
#include "online/social/FacebookAPIService.h"
#include "platform/app/FileWriter.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/AndroidBridge.h"
#include "services/QualitySettings.h"
#include "services/QualitySettingsRunner.h"
#include "services/ads/AdService.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AppsFlyerService.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GlobalAnalyticsParameters.h"
#include "services/ads/providers/FlooredProvidersFactory.h"
#include "state/record/PlayerData.h"
#include "state/remote/ConfigLoader.h"
#include "state/save/MainSaver.h"
#include "state/save/SaveLoad.h"
#include "state/tables/Economies.h"
#include "state/time/ConnectivityService.h"
#include "state/time/ServerTimeService.h"
#include "state/time/SessionService.h"
#include "world/editor/ARService.h"

namespace delve {
namespace {

MainLoader::StepListener& Listener() {
    static MainLoader::StepListener listener;
    return listener;
}

engine::WaitForFrames NextFrame() {
    return engine::WaitForFrames(1);
}

// What the analytics layer reads of the rules and the scenes above it.
GameAnalytics::Readers AnalyticsReaders() {
    GameAnalytics::Readers readers;
    readers.TutorialGoalId = [](int index) -> std::optional<std::string> {
        TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance();
        if (tutorial == nullptr) return std::nullopt;
        const PlayerGoalRunner* goal = tutorial->GetOrCreatePlayerGoalRunner(index);
        if (goal == nullptr) return std::nullopt;
        return goal->GoalConfig.ID;
    };
    readers.CombinedBonus = [](BonusTypeEnum kind) {
        return CumulativeBonusRunner::Current(kind).ToDouble();
    };
    readers.MainHeroState = [] { return &HeroStateFactory::GetOrCreateHeroState(0); };
    readers.LevelEditorEvents = ARService::Instance().LevelEditorEvent.AsObservable();
    return readers;
}

}  // namespace

engine::Routine MainLoader::Run(InitializationManager& manager) {
    s_ending = Ending::Running;
    s_failure.clear();
    // The pass writes each file once: what it saves (the save or its backup, the preferences, the
    // notification schedule) waits in the file writer until the first scene begins to load, or
    // until the pass ends otherwise; a newer content for a file replaces an older one meanwhile.
    std::optional<app::FileWriter::Hold> holdWrites(std::in_place, app::FileWriter::Instance());

    Enter(Step::Environment);
    WireProcessServices();
    SetUpEnvironment();
    co_await NextFrame();

    Enter(Step::Settings);
    ApplySettings();

    Enter(Step::CacheAge);
    if (InitializationManager::ClearCacheIfOld()) {
        if (s_oldCacheRestarts == 0) {
            ++s_oldCacheRestarts;
            Restart();
            co_return;
        }
        // The settings read after the restart are still old: the shipped "Settings" carry an old
        // data version. Restarting again would never end; the cache is empty now, go on.
        io::Log::Warning("Settings still carry data version " +
                         std::to_string(GameSettings::Instance().DataVersion) +
                         " after the configuration cache was cleared; starting anyway");
    }

    Enter(Step::RemoteFetch);
    manager.StartRoutine(ConfigLoader::FetchRemoteConfigs());

    Enter(Step::Services);
    ConnectivityService::StartUp();
    ServerTimeService::StartUp();
    SaveLoad::Instance().Load(PlayerData::Instance());
    SessionService::Instance().StartUp();
    MainSaver::Instance().StartUp();

    Enter(Step::WaitForRemote);
    while (!ConfigLoader::Fetched()) co_await NextFrame();

    Enter(Step::ConfigChange);
    if (ConfigLoader::OverrideCacheWithRemoteConfigs()) {
        io::Log::Warning("Override configs and restart game");
        if (s_configRestarts == 0) {
            ++s_configRestarts;
            Restart();
            co_return;
        }
        // Replaced again in the same process (the record lost the checksum, say): the new texts
        // are in the cache already, so read the settings again and go on instead of restarting
        // for ever.
        io::Log::Warning("The game restarted for a configuration change already; going on");
        ApplySettings();
    }

    Enter(Step::Texts);
    ParseTexts();

    Enter(Step::ForcedUpdate);
    if (InitializationManager::IsTooOld()) {
        ForceUpdateService::ShowForceUpdateDialog();
        s_ending = Ending::ForcedUpdate;
        co_return;
    }

    Enter(Step::Terms);
    if (InitializationManager::HaventAcceptedYet()) AcceptOurTermsService::ShowTOSAndPPPopup();

    Enter(Step::EconomyTables);
    if (!LoadEconomyTables()) {
        // The rules of every game scene read these tables: no scene starts without them.
        s_ending = Ending::TablesFailed;
        co_return;
    }

    Enter(Step::GraphicsQuality);
    ChooseGraphicsQuality();
    co_await NextFrame();

    Enter(Step::AdProviders);
    StartAdProviders();
    co_await NextFrame();

    Enter(Step::AdService);
    StartAdService();
    co_await NextFrame();

    Enter(Step::CustomLevels);
    StartCustomLevels();
    co_await NextFrame();

    Enter(Step::Attribution);
    StartAttribution();
    co_await NextFrame();

    Enter(Step::Analytics);
    StartAnalytics();
    co_await NextFrame();

    Enter(Step::SocialNetwork);
    StartSocialNetwork();
    co_await NextFrame();

    Enter(Step::GameAnalytics);
    StartGameAnalytics();
    co_await NextFrame();

    Enter(Step::Notifications);
    StartNotifications();
    co_await NextFrame();

    Enter(Step::TermsGate);
    while (InitializationManager::HaventAcceptedYet()) co_await NextFrame();

    Enter(Step::FirstScene);
    holdWrites.reset();
    const std::string& initial = SceneLoader::InitialScene();
    const std::string target = initial.empty() ? std::string(SceneNames::kMain) : initial;
    manager.m_asynLoading = engine::SceneManager::Current().LoadSceneAsync(target);
    manager.m_asynLoading.OnCompleted([] { s_ending = Ending::FirstSceneLoaded; });
    co_await manager.m_asynLoading;
}

void MainLoader::WireProcessServices() {
    if (s_wired) return;
    s_wired = true;
    // Clearing the configuration cache also forgets which remote configuration filled it.
    StringCache::Instance().SetCrc32Setter(
        [](std::int64_t crc32) { PlayerData::Instance().StringCacheCrc32 = crc32; });
    // Every save writes the friend cache after the save file; the game reset ends the social
    // login before the new game is made.
    SaveLoad::Instance().SetAfterSaveHook([] {
        if (FacebookAPIService::Exists()) FacebookAPIService::Instance().SaveFBData();
    });
    SaveLoad::Instance().SetResetHook([] { FacebookAPIService::Instance().ResetFacebookLogin(); });
    // The events of the save load and of the remote configuration go out through the analytics
    // service, which also reads what the analytics layer needs of the rules and the scenes.
    const auto track = [](const std::string& event,
                          const std::vector<std::pair<std::string, std::string>>& parameters) {
        AnalyticsService::Instance().TrackEvent(event, parameters);
    };
    SaveLoad::Instance().SetAnalyticsHook(track);
    ConfigLoader::SetAnalyticsHook(track);
    GameAnalytics::Instance().SetReaders(AnalyticsReaders());
    if (!Economies::DefaultTextSource()) {
        Economies::SetDefaultTextSource(
            [](const std::string& key) { return StringCache::Instance().Get(key); });
    }
}

void MainLoader::SetUpEnvironment() {
    QualitySettings::SetTargetFrameRate(app::Application::Instance().PlayerPrefs().GetInt(
        kFrameRateKey, QualitySettings::kDefaultFrameRate));
    QualitySettings::SetScreenNeverSleeps(true);
    // Plain log messages carry no stack trace here: the log writes the message only.
    DefaultCulture::SetCultureInfoInCurrentThreadToEnglish();
    sdk::AndroidBridge::Current().SetDebugLogging(false);
}

void MainLoader::ApplySettings() {
    std::optional<std::string> text;
    try {
        text = StringCache::Instance().Get(std::string(kSettingsKey));
    } catch (const std::exception& e) {
        io::Log::Error(
            std::string("Settings text cannot be read, the settings stay as they are: ") +
            e.what());
        return;
    }
    if (!text) return;
    const io::JsonParseResult parsed = io::ParseJson(*text);
    if (!parsed.ok || !parsed.value.IsObject()) {
        io::Log::Error("Settings text is not a JSON object, the settings stay as they are" +
                       (parsed.ok ? std::string() : ": " + parsed.error));
        return;
    }
    GameSettings::JSONToSettings(parsed.value, GameSettings::Instance());
}

void MainLoader::ParseTexts() {
    try {
        LocalizationService::Instance().ParseLocalization();
    } catch (const std::exception& e) {
        io::Log::Error(std::string("Texts cannot be read: ") + e.what());
    }
}

bool MainLoader::LoadEconomyTables() {
    try {
        Economies::Instance().LoadConfigs();
        return true;
    } catch (const std::exception& e) {
        io::Log::Error(std::string("Configuration tables do not load; the configuration cache is "
                                   "cleared and the shipped tables are used: ") +
                       e.what());
    }
    try {
        StringCache::Instance().Clear();
    } catch (const std::exception& e) {
        io::Log::Error(std::string("Configuration cache cannot be cleared: ") + e.what());
    }
    // Everything this pass read from the cache is read again from the shipped texts.
    ApplySettings();
    ParseTexts();
    try {
        Economies::Instance().LoadConfigs();
        return true;
    } catch (const std::exception& e) {
        s_failure = std::string(
                        "The game cannot start: the shipped configuration tables do not "
                        "load: ") +
                    e.what();
        io::Log::Error(s_failure);
    }
    return false;
}

void MainLoader::ChooseGraphicsQuality() {
    app::Application& app = app::Application::Instance();
    if (app.PlayerPrefs().GetInt(QualitySettingsRunner::kInitialGraphicQualityKey,
                                 QualitySettingsRunner::kNotChosen) !=
        QualitySettingsRunner::kNotChosen) {
        return;
    }
    const auto& gpuPerf = Economies::Instance().GpuPerf();
    if (ChoosesHighQuality(gpuPerf.get(), app.GraphicsDeviceName(), app.GraphicsDeviceKind(),
                           app.SystemMemorySize())) {
        QualitySettingsRunner::SetInitialHighQuality();
    } else {
        QualitySettingsRunner::SetInitialLowQuality();
    }
}

bool MainLoader::ChoosesHighQuality(const std::vector<GpuPerfData>* gpuPerf,
                                    std::string_view deviceName, app::GraphicsDeviceType deviceType,
                                    int systemMemoryMb) {
    if (gpuPerf != nullptr) {
        for (const GpuPerfData& row : *gpuPerf) {
            if (row.Gpu == deviceName) return row.Perf == GpuPerfEnum::High;
        }
    }
    return deviceType == app::GraphicsDeviceType::Vulkan ||
           deviceType == app::GraphicsDeviceType::OpenGLCore ||
           systemMemoryMb > kHighQualityMemoryMb;
}

// The services of subsystems 4 to 7 take their places here as they are built.
void MainLoader::StartAdProviders() {
    FlooredProvidersFactory::Instance().Init();
}

void MainLoader::StartAdService() {
    AdService::Instance().Init();
}

void MainLoader::StartCustomLevels() {
    ARService::Instance().InitializeCustomLevels();
}

void MainLoader::StartAttribution() {
    AppsFlyerService::Instance().InitializeAppsFlyer();
}

void MainLoader::StartAnalytics() {
    AnalyticsService::Instance().InitializeAnalytics();
}

void MainLoader::StartSocialNetwork() {
    FacebookAPIService::Instance().InitializeFB();
}

void MainLoader::StartGameAnalytics() {
    GlobalAnalyticsParameters::Instance().InitializeGlobalAnalyticsParameters();
    GameAnalytics& layer = GameAnalytics::Instance();
    layer.InitializeGameAnalytics();
    // This pass loaded the save into the record again, with new record lists.
    layer.FollowRecordLists();
}

void MainLoader::StartNotifications() {
    NotificationRunner::Instance().InitializeNotifications();
}

std::string_view MainLoader::StepName(Step step) {
    static constexpr std::array<std::string_view, 22> kNames = {
        "Environment",   "Settings",        "CacheAge",      "RemoteFetch",   "Services",
        "WaitForRemote", "ConfigChange",    "Texts",         "ForcedUpdate",  "Terms",
        "EconomyTables", "GraphicsQuality", "AdProviders",   "AdService",     "CustomLevels",
        "Attribution",   "Analytics",       "SocialNetwork", "GameAnalytics", "Notifications",
        "TermsGate",     "FirstScene",
    };
    const auto index = static_cast<std::size_t>(step);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

void MainLoader::SetStepListener(StepListener listener) {
    Listener() = std::move(listener);
}

void MainLoader::Enter(Step step) {
    s_lastStep = step;
    if (const StepListener& listener = Listener()) listener(step);
}

void MainLoader::Restart() {
    s_ending = Ending::Restarted;
    SceneLoadHelper::LoadInitScene();
}

void MainLoader::ResetForTests() {
    s_lastStep = Step::Environment;
    s_ending = Ending::Running;
    s_failure.clear();
    s_oldCacheRestarts = 0;
    s_configRestarts = 0;
    s_wired = false;
}

}  // namespace delve
