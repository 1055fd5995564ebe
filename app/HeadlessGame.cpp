#include "app/HeadlessGame.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/AppVersion.h"
#include "app/GameSetup.h"
#include "app/SimulatedRun.h"
#include "app/player/PlayRecord.h"
#include "app/player/ScriptedPlayer.h"
#include "app/report/BalanceReport.h"
#include "app/report/TelemetryDump.h"
#include "core/sceneflow/SceneNames.h"
#include "game/startup/MainLoader.h"
#include "online/backend/PlayFabService.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/io/Log.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/engine/time/SystemClock.h"
#include "platform/sdk/system/AndroidBridge.h"
#include "platform/sdk/system/AndroidBridgeLocal.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "scenes/PlatformLinks.h"
#include "scenes/Scenes.h"
#include "state/save/SaveLoad.h"
#include "state/time/ServerTimeService.h"
#include "world/effects/AORunner.h"

namespace delve::app {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr std::int64_t kFramesPerMinute = 60 * kFramesPerSecond;
// The longest a start-up may take before the run gives up (the remote configuration waits at
// most 10 s; everything else is a few frames).
constexpr std::int64_t kStartUpFrameLimit = 5 * kFramesPerMinute;

}  // namespace

int RunHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    app::Application& app = app::Application::Instance();
    app.SetPersistentDataPath(options.dataFolder);
    app.SetVersion(std::string(kAppVersion));
    // A report goes to a new or a regular file outside the game's own files, or not at all.
    if (!options.reportFile.empty()) {
        std::string refused;
        if (!report::BalanceReport::MayWrite(options.reportFile, app.PersistentDataPath(),
                                             refused)) {
            err << "delve: " << refused << '\n';
            return 1;
        }
    }

    PlatformStandIns standIns;
    // A seeded run is simulated through and through: its own random sequence and identifiers,
    // the time server answered in-process, and no request that could reach the network.
    const SimulatedRun simulated(options.seed);
    const auto wallStart = std::chrono::steady_clock::now();
    engine::Engine engine;
    // The cameras read the interface's screen, and the interface catches the fingers on it.
    const scenes::PlatformLinks links;
    // Headless, the sound is neither played nor recorded: nothing reads a record of it. The
    // clips still run their course.
    audio::SilentAudioOutput heard;
    audio::AudioSystem audio(engine, &heard);
    // Nor is the world drawn: its blocks' vertex shading is left as it is made.
    AORunner::SetShadingDrawn(false);
    struct RestoreShading {
        ~RestoreShading() { AORunner::SetShadingDrawn(true); }
    } restoreShading;
    if (!PrepareGame(options, engine, standIns, err)) return 1;
    if (!options.backendUrl.empty()) PlayFabService::Instance().SetBaseUrl(options.backendUrl);
    // The run goes on from the time of the save in the data folder, after the time away a
    // seeded run asks for.
    if (engine::ManualClock* clock = engine.headlessClock()) {
        simulated.StartClock(*clock, options.awayMinutes * 60.0);
    }

    std::optional<report::BalanceReport> balance;
    if (!options.reportFile.empty()) {
        balance.emplace(options.reportFile, options.seed, options.awayMinutes,
                        report::BalanceReport::SavedWelcomeBackCoins());
    }
    // The first failure to write the report; the run goes on and its end reports it.
    std::string reportFailure;
    const auto wallSeconds = [&wallStart] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    };

    // A run of minutes is played; a run without them only starts the game up.
    std::optional<player::ScriptedPlayer> player;
    if (options.minutes && !options.idle) {
        player.emplace(
            engine,
            options.seed.value_or(static_cast<std::uint64_t>(engine::SystemClock().UtcNowTicks())));
        player->SetScreenCovered([&standIns] { return standIns.ads.AdOnScreen(); });
    }

    if (options.verbose) {
        MainLoader::SetStepListener([&out](MainLoader::Step step) {
            out << "Start-up step " << (static_cast<int>(step) + 1) << ": "
                << MainLoader::StepName(step) << '\n';
        });
    }

    // The run lasts the minutes asked for, and never ends before the start-up has arrived in
    // the first scene (or given up), so that even a run of 0 minutes starts up and saves.
    const std::int64_t playFrames =
        options.minutes
            ? static_cast<std::int64_t>(std::llround(*options.minutes * kFramesPerMinute))
            : 0;
    engine.Scenes().LoadScene(options.scene);

    std::string scene;
    std::int64_t frame = 0;
    bool arrived = false;
    bool forcedUpdate = false;
    bool tablesFailed = false;
    while (!app.IsQuitting() && (frame < playFrames || (!arrived && frame < kStartUpFrameLimit))) {
        engine.Step(1.0 / kFramesPerSecond);
        ++frame;
        if (player) {
            player->AfterFrame();
            if (frame % kFramesPerMinute == 0) {
                out << player::FormatRow(player::ReadRow(frame / kFramesPerMinute, player->Stats()))
                    << '\n';
            }
        }
        if (balance) {
            balance->AfterFrame(frame, engine.Scenes().activeSceneName() == SceneNames::kMain);
            if (frame % kFramesPerMinute == 0) {
                balance->AddMinute(frame / kFramesPerMinute,
                                   player ? player->Stats() : player::PlayStats{});
                std::string failure;
                if (!balance->Write(frame, wallSeconds(), failure) && reportFailure.empty()) {
                    reportFailure = failure;
                }
            }
        }
        const std::string& active = engine.Scenes().activeSceneName();
        if (active != scene) {
            scene = active;
            // Flushed: whoever watches the run (a pipe) hears of the scene as it arrives.
            if (options.verbose) out << "Scene: " << scene << std::endl;
        }
        if (!AnswerDialogs(standIns.dialogs, options.verbose, out)) {
            forcedUpdate = true;
            break;
        }
        if (MainLoader::LastEnding() == MainLoader::Ending::TablesFailed) {
            tablesFailed = true;
            break;
        }
        arrived = MainLoader::LastEnding() == MainLoader::Ending::FirstSceneLoaded &&
                  scene != SceneNames::kInitialize && scene != SceneNames::kEmpty;
        if (!player && options.verbose && options.minutes && frame % kFramesPerMinute == 0) {
            out << "Minute " << frame / kFramesPerMinute << ": scene " << scene << '\n';
        }
    }

    // Leaving the game is going to the background: the record is saved as on a phone.
    app.NotifyPause(true);
    out << "Ran " << frame << " frames (" << static_cast<double>(frame) / kFramesPerSecond
        << " simulated seconds), in scene " << scene << std::endl;
    if (balance) {
        // The last write says how the run ended; an earlier failure is mended by it.
        reportFailure.clear();
        balance->Write(frame, wallSeconds(), reportFailure);
    }
    if (player) {
        const double wall = wallSeconds();
        out << player::FormatSummary(player::ReadRow(frame / kFramesPerMinute, player->Stats()),
                                     player->Stats(), frame, wall);
        if (options.verbose) {
            for (const auto& [step, count] : player->StepCounts()) {
                out << "  step \"" << step << "\": " << count << '\n';
            }
        }
        out << std::flush;
    }
    // Quitting waits on no request: whatever is still on its way is abandoned.
    ServerTimeService::ShutDown();
    if (PlayFabService::Exists()) {
        if (options.verbose) {
            out << "Backend: " << PlayFabService::Instance().Sends() << " requests" << std::endl;
        }
        PlayFabService::Instance().ShutDown();
    }
    if (!options.telemetryFile.empty()) {
        std::string failure;
        if (!report::WriteTelemetry(
                options.telemetryFile,
                {standIns.analytics, standIns.attribution, standIns.urls, standIns.bridge},
                failure)) {
            err << "delve: the telemetry could not be written: " << failure << '\n';
            return 1;
        }
    }
    // The counts of the repeated log lines, before the run's last words.
    io::Log::Flush();
    if (tablesFailed) return 1;  // the start-up has logged its one line
    if (forcedUpdate) {
        err << "delve: this version is older than the configuration's minimum supported version; "
               "an update is required\n";
        return 1;
    }
    if (!arrived) {
        err << "delve: the start-up did not reach the first game scene (last step: "
            << MainLoader::StepName(MainLoader::LastStep()) << ")\n";
        return 1;
    }
    // The progress of the run is on disk only when every save and backup was written.
    if (const auto& failure = SaveLoad::Instance().WriteFailure()) {
        err << "delve: the game could not be saved: " << *failure << '\n';
        return 1;
    }
    if (!reportFailure.empty()) {
        err << "delve: the report could not be written: " << reportFailure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace delve::app
