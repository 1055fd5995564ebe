#include "app/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "app/AppVersion.h"
#include "app/GameSetup.h"
#include "app/SimulatedRun.h"
#include "app/player/ScriptedPlayer.h"
#include "game/startup/MainLoader.h"
#include "online/backend/PlayFabService.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/engine/time/SystemClock.h"
#include "platform/io/Log.h"
#include "scenes/PlatformLinks.h"
#include "state/save/SaveLoad.h"

namespace delve::app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A frame longer than this (a stall, a dragged window) counts as this long.
constexpr double kLongestFrame = 0.1;

// The progress of the run is on disk only when every save and backup was written: 0, or 1 with
// the reason.
int SavedStatus(std::ostream& err) {
    // The counts of the repeated log lines, before the run's last words.
    io::Log::Flush();
    if (const auto& failure = SaveLoad::Instance().WriteFailure()) {
        err << "delve: the game could not be saved: " << *failure << '\n';
        return 1;
    }
    return 0;
}

desktop::DesktopOptions BackendOptions(const Options& options, const std::string& resources) {
    const bool shot = !options.screenshot.empty();
    desktop::DesktopOptions d;
    d.window.width = options.windowWidth;
    d.window.height = options.windowHeight;
    d.window.hidden = shot;
    // Screenshots come out the same on every machine, display or not.
    d.window.software = shot;
    d.window.requireDisplay = !shot;
    if (!options.fontFile.empty()) d.fontPath = options.fontFile;
    d.spriteFolder = resources;
    d.audio = !shot;
    return d;
}

}  // namespace

int RunDesktop(const Options& options, std::ostream& out, std::ostream& err,
               const FrameObserver& observer) {
    app::Application& app = app::Application::Instance();
    app.SetPersistentDataPath(options.dataFolder);
    app.SetVersion(std::string(kAppVersion));
    const bool shot = !options.screenshot.empty();

    // A person plays on the real clock; a screenshot run is simulated frame by frame.
    std::optional<engine::SystemClock> clock;
    if (!shot) clock.emplace();
    PlatformStandIns standIns;
    // A seeded screenshot run is simulated through and through, as a seeded headless run is.
    const SimulatedRun simulated(shot ? options.seed : std::nullopt);
    engine::Engine engine(clock ? &*clock : nullptr);
    // Cameras follow the window's screen size; a finger over the interface is not a world touch.
    const scenes::PlatformLinks links;
    const std::string resources =
        options.resourceFolder.empty() ? DefaultResourceFolder().string() : options.resourceFolder;

    std::string error;
    auto desk = desktop::Desktop::Open(BackendOptions(options, resources), error);
    if (!desk) {
        err << "delve: " << error << '\n';
        return 3;
    }
    // Web pages open in the desktop's browser, except in a screenshot run, which leaves the
    // desktop alone.
    desktop::DesktopUrlOpener urls(!shot);
    struct UrlOpenerScope {
        explicit UrlOpenerScope(sdk::UrlOpener* opener) { sdk::UrlOpener::SetCurrent(opener); }
        ~UrlOpenerScope() { sdk::UrlOpener::SetCurrent(nullptr); }
    } urlScope(&urls);
    app.SetGraphicsDeviceName("SDL " + desk->window().rendererName());
    app.SetGraphicsDeviceKind(desk->window().rendererName() == "software"
                                  ? GraphicsDeviceType::Software
                                  : GraphicsDeviceType::OpenGLCore);
    audio::AudioSystem audio(engine, desk->audio());
    if (!PrepareGame(options, engine, standIns, err)) return 1;
    if (!options.backendUrl.empty()) PlayFabService::Instance().SetBaseUrl(options.backendUrl);
    // However the run ends, quitting waits on no backend request.
    struct BackendShutDown {
        ~BackendShutDown() {
            if (PlayFabService::Exists()) PlayFabService::Instance().ShutDown();
        }
    } backendShutDown;
    if (engine::ManualClock* manual = engine.headlessClock(); manual != nullptr && shot) {
        simulated.StartClock(*manual);
    }
    // A seeded screenshot run is played by the scripted player, unless the caller watches the
    // frames itself.
    std::optional<player::ScriptedPlayer> player;
    if (shot && options.seed && !observer) {
        player.emplace(engine, *options.seed);
        player->SetScreenCovered([&standIns] { return standIns.ads.AdOnScreen(); });
    }
    if (options.verbose) {
        MainLoader::SetStepListener([&out](MainLoader::Step step) {
            out << "Start-up step " << (static_cast<int>(step) + 1) << ": "
                << MainLoader::StepName(step) << '\n';
        });
    }

    // The window's events are taken at the start of each frame, as a phone's touches are.
    desktop::DesktopInput& input = desk->input();
    engine.AddFrameHook(engine::Phase::Input, [&input] { input.Poll(); });
    input.SetPauseListener([&app](bool paused) { app.NotifyPause(paused); });
    engine.Scenes().LoadScene(options.scene);

    if (shot) {
        for (int frame = 1; frame <= options.frames; ++frame) {
            engine.Step(kFrameSeconds);
            if (player) player->AfterFrame();
            if (!AnswerDialogs(standIns.dialogs, options.verbose, out)) break;
            if (observer && !observer(frame, *desk)) {
                app.NotifyPause(true);
                return SavedStatus(err);
            }
        }
        desk->Draw();
        if (!desk->SaveScreenshot(options.screenshot, error)) {
            err << "delve: the screenshot could not be written to " << options.screenshot << ": "
                << error << '\n';
            return 3;
        }
        app.NotifyPause(true);
        out << "Wrote " << options.screenshot << " after " << options.frames << " frames, in scene "
            << engine.Scenes().activeSceneName() << '\n';
        return SavedStatus(err);
    }

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    long long frame = 0;
    while (!app.IsQuitting()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt =
            std::clamp(static_cast<double>(now - last) / ticksPerSecond, 0.0, kLongestFrame);
        last = now;
        engine.Step(dt);
        if (!AnswerDialogs(standIns.dialogs, options.verbose, out)) {
            err << "delve: this version is older than the configuration's minimum supported "
                   "version; an update is required\n";
            return 1;
        }
        const bool observed = !observer || observer(++frame, *desk);
        if (input.quitRequested() || !observed) {
            // Closing the window leaves the game as going to the background does: it saves.
            app.NotifyPause(true);
            app.Quit();
            break;
        }
        desk->Draw();
        desk->Present();
        // About 60 frames a second.
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spent < kFrameSeconds) {
            SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
        }
    }
    out << "Quit in scene " << engine.Scenes().activeSceneName() << '\n';
    return SavedStatus(err);
}

}  // namespace delve::app
