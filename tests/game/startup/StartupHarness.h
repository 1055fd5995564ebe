#pragma once
// A fresh process for start-up tests: a headless engine over the build's signed content, the six
// scenes, an empty data folder, no network, and scripted stand-ins for the remote configuration,
// the Android bridge and the native dialogs. Every process-wide object the start-up touches is
// put back to its first state, before and after.

#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AppsFlyerService.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GlobalAnalyticsParameters.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/config/MessageSigner.h"
#include "core/config/ProductSettings.h"
#include "core/config/StringCache.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/settings/GameSettings.h"
#include "game/startup/MainLoader.h"
#include "online/backend/PlayFabService.h"
#include "online/social/FacebookAPIService.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/sdk/system/AndroidBridge.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "platform/sdk/system/RemoteConfig.h"
#include "platform/sdk/system/RemoteConfigLocal.h"
#include "game/installers/SceneInstallers.h"
#include "scenes/Scenes.h"
#include "services/QualitySettings.h"
#include "services/ads/AdService.h"
#include "services/ads/providers/AdColonyProvider.h"
#include "services/ads/providers/FlooredProvidersFactory.h"
#include "state/record/PlayerData.h"
#include "state/remote/ConfigLoader.h"
#include "state/save/MainSaver.h"
#include "state/tables/Economies.h"
#include "state/time/ConnectivityService.h"
#include "state/time/ServerTimeService.h"
#include "state/time/SessionService.h"
#include "tests/support/TempFolder.h"

namespace delve::testing {

// Puts every process-wide object of the start-up back to its first state.
inline void ResetStartupProcess() {
    SingletonManager::ReleaseAll();
    SceneLoader::ResetProcessStateForTests();
    ConfigLoader::ResetForTests();
    MainLoader::ResetForTests();
    QualitySettings::ResetForTests();
    MainSaver::Instance().ResetForTests();
    SessionService::Instance().ResetForTests();
    ServerTimeService::ResetForTests();
    ConnectivityService::ResetForTests();
    GameSettings::Instance() = GameSettings();
    PlayFabService::DestroyInstanceForTests();
    FacebookAPIService::DestroyInstanceForTests();
    AdService::DestroyInstanceForTests();
    FlooredProvidersFactory::DestroyInstanceForTests();
    AdColonyProvider::DestroyInstanceForTests();
    GameAnalytics::DestroyInstanceForTests();
    GlobalAnalyticsParameters::DestroyInstanceForTests();
    AnalyticsService::DestroyInstanceForTests();
    AppsFlyerService::DestroyInstanceForTests();
    io::MainThreadQueue::Instance().Drain();
}

class StartupHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    StartupHarness() {
        auto& app = app::Application::Instance();
        m_previousVersion = app.Version();
        app.SetPersistentDataPath(m_data.Path().string());
        app.SetVersion("1.0.0");
        app.SetReachability(app::InternetReachability::NotReachable);
        engine.Resources().SetRoot(DELVE_RESOURCE_DIR);
        ProductSettings::Reload();
        ResetStartupProcess();
        // A cache left in memory by another test reads as this folder's (empty) cache.
        StringCache::Instance().Clear();
        PlayerData::Instance().StringCacheCrc32 = 0;

        bridge.SetStaticBool(ProductSettings::Instance().PlayServicesCheckerClass(),
                             "checkPlayServices", true);
        sdk::AndroidBridge::SetCurrent(&bridge);
        sdk::NativeDialogs::SetCurrent(&dialogs);
        sdk::RemoteConfig::SetCurrent(&remote);
        SceneInstallers::RegisterScenes(engine.Scenes());
    }

    ~StartupHarness() {
        engine.Scenes().DestroyAllObjects();
        remote.ReleaseHeld(false);
        remote.WaitForFetches();
        ResetStartupProcess();
        StringCache::Instance().Clear();
        sdk::AndroidBridge::SetCurrent(nullptr);
        sdk::NativeDialogs::SetCurrent(nullptr);
        sdk::RemoteConfig::SetCurrent(nullptr);
        auto& app = app::Application::Instance();
        app.SetReachability(app::InternetReachability::ReachableViaLocalAreaNetwork);
        app.SetVersion(m_previousVersion);
        app.SetPersistentDataPath("");
        ProductSettings::Reset();
    }
    StartupHarness(const StartupHarness&) = delete;
    StartupHarness& operator=(const StartupHarness&) = delete;

    // A fresh process of the same install: the data folder stays, everything in memory goes.
    void NewProcess() {
        engine.Scenes().DestroyAllObjects();
        remote.ReleaseHeld(false);
        remote.WaitForFetches();
        ResetStartupProcess();
        StringCache::Instance() = StringCache();
        engine.Scenes().LoadScene(SceneNames::kEmpty);
        engine.Step(kFrame);
    }

    // Loads the process's first scene (effective at the end of the next frame).
    void Launch(const std::string& scene = SceneNames::kInitialize) {
        engine.Scenes().LoadScene(scene);
    }

    // One frame, first letting the remote fetches started so far end on their worker.
    void Frame() {
        remote.WaitForFetches();
        engine.Step(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Steps until the start-up has loaded its first scene; false after `limit` frames.
    bool RunUntilFirstScene(int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (MainLoader::LastEnding() == MainLoader::Ending::FirstSceneLoaded) return true;
        }
        return false;
    }

    [[nodiscard]] std::string ActiveScene() const { return engine.Scenes().activeSceneName(); }
    [[nodiscard]] std::string DataPath(const std::string& name) const {
        return (m_data.Path() / name).string();
    }
    [[nodiscard]] std::vector<std::string> CacheFiles() const {
        std::vector<std::string> names;
        const auto folder = m_data.Path() / "Config";
        if (!std::filesystem::is_directory(folder)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    // The shipped (signed) text of a configuration key.
    static std::string Shipped(const std::string& key) {
        std::ifstream in(std::filesystem::path(DELVE_RESOURCE_DIR) / "Config" / (key + ".txt"),
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        return MessageSigner::Content(text);
    }
    // Counts the loads of a scene from now on.
    void CountLoads(const std::string& scene) {
        m_counted = scene;
        engine.Scenes().AddSceneLoadedListener([this](engine::Scene& loaded) {
            if (loaded.name() == m_counted) ++m_loads;
        });
    }
    [[nodiscard]] int Loads() const { return m_loads; }

    io::LogCapture log;
    TempFolder m_data;
    engine::Engine engine;
    sdk::AndroidBridgeLocal bridge;
    sdk::NativeDialogsLocal dialogs;
    sdk::RemoteConfigLocal remote;

private:
    std::string m_previousVersion;
    std::string m_counted;
    int m_loads = 0;
};

}  // namespace delve::testing
