#pragma once
// The start-up sequence: brings the process from nothing to the first game scene, one step per
// frame. It sets up the environment, reads the settings, starts the process-wide services, loads
// the save, waits for the remote configuration, stops behind the forced update, asks for the
// terms, loads the economy tables, chooses the graphics quality once per install, starts the
// platform services one per frame, waits for the terms and loads the first game scene in the
// background. What the pass saves is written once the first scene begins to load, each file once
// (the file writer holds it until then).
//
// The sequence runs again from its first step whenever "Initialize" is reloaded; the services
// start once per process, so a later pass only reads the data again. A pass restarts the game
// when the configuration cache is too old and when the remote configuration replaced it, each at
// most once per process: a cache or a remote value that keeps asking for a restart is logged and
// the pass goes on, so no configuration can keep the game from starting. Tables that do not load
// clear the cache and the pass goes on with the shipped texts; when the shipped tables do not
// load either (a damaged install), the sequence stops before any game scene with one error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/engine/routines/Routine.h"
#include "services/QualitySettingsRunner.h"

namespace delve {

class InitializationManager;
struct GpuPerfData;

class MainLoader {
public:
    // The steps, in their order.
    enum class Step : int {
        Environment,
        Settings,
        CacheAge,
        RemoteFetch,
        Services,
        WaitForRemote,
        ConfigChange,
        Texts,
        ForcedUpdate,
        Terms,
        EconomyTables,
        GraphicsQuality,
        AdProviders,
        AdService,
        CustomLevels,
        Attribution,
        Analytics,
        SocialNetwork,
        GameAnalytics,
        Notifications,
        TermsGate,
        FirstScene,
    };
    // How the latest pass ended.
    enum class Ending {
        Running,           // not ended yet (or no pass ran)
        Restarted,         // "Initialize" is being reloaded
        ForcedUpdate,      // stays behind the forced-update dialog
        FirstSceneLoaded,  // the first game scene replaced "Initialize"
        TablesFailed       // stopped: the shipped tables do not load (FailureMessage says why)
    };

    static constexpr std::string_view kSettingsKey = "Settings";
    static constexpr std::string_view kFrameRateKey = QualitySettingsRunner::kFrameRateKey;
    // A graphics device with more system memory than this (MB) gets high quality by default.
    static constexpr int kHighQualityMemoryMb = 3000;

    MainLoader() = delete;

    // The routine, started on the start-up component.
    static engine::Routine Run(InitializationManager& manager);

    // --- the steps that do work in place ---------------------------------------------------
    // The process's wiring of the services to each other; runs its work once per process.
    static void WireProcessServices();
    // Step 1.
    static void SetUpEnvironment();
    // Step 2: applies the "Settings" text of the configuration store, when there is a usable one.
    static void ApplySettings();
    // Step 8.
    static void ParseTexts();
    // Step 11: the economy tables; tables that do not load clear the cache, then the shipped
    // tables are loaded (settings and texts read again with them). False, with the error logged
    // and kept as FailureMessage, when the shipped tables do not load either.
    static bool LoadEconomyTables();
    // Step 12: chooses and stores the graphics quality when "InitialGraphicQuality" is -1.
    static void ChooseGraphicsQuality();
    // The quality rule: a "gpuperf" row of exactly this device name decides; without one, high
    // for Vulkan or desktop OpenGL, or more than 3000 MB of memory.
    [[nodiscard]] static bool ChoosesHighQuality(const std::vector<GpuPerfData>* gpuPerf,
                                                 std::string_view deviceName,
                                                 app::GraphicsDeviceType deviceType,
                                                 int systemMemoryMb);
    // Steps 13 to 20: the services of later subsystems. Each starts its service where it is
    // built; those not built yet do nothing.
    static void StartAdProviders();
    static void StartAdService();
    static void StartCustomLevels();
    static void StartAttribution();
    static void StartAnalytics();
    static void StartSocialNetwork();
    static void StartGameAnalytics();
    static void StartNotifications();

    // --- observing the sequence -------------------------------------------------------------
    [[nodiscard]] static std::string_view StepName(Step step);
    // Hears every step as it begins (the --verbose output); empty: nobody.
    using StepListener = std::function<void(Step)>;
    static void SetStepListener(StepListener listener);
    [[nodiscard]] static Step LastStep() { return s_lastStep; }
    [[nodiscard]] static Ending LastEnding() { return s_ending; }
    // Why the latest pass stopped with TablesFailed: the one line to show the player.
    [[nodiscard]] static const std::string& FailureMessage() { return s_failure; }
    // Restarts asked for in this process, by reason.
    [[nodiscard]] static int RestartsForOldCache() { return s_oldCacheRestarts; }
    [[nodiscard]] static int RestartsForConfigChange() { return s_configRestarts; }
    // The state of a fresh process, for tests.
    static void ResetForTests();

private:
    static void Enter(Step step);
    static void Restart();

    inline static Step s_lastStep = Step::Environment;
    inline static Ending s_ending = Ending::Running;
    inline static std::string s_failure;
    inline static int s_oldCacheRestarts = 0;
    inline static int s_configRestarts = 0;
    inline static bool s_wired = false;
};

}  // namespace delve
