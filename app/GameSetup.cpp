/*
 * Gets a run ready and keeps its dialogs from blocking it. A PlatformStandIns comes first, since
 * PrepareGame configures its bridge and ads; PrepareGame then has to succeed before a scene is
 * loaded, because it sets the resource root and registers the scenes. AnswerDialogs is called
 * after each frame and tells the caller when to stop.
 */
#include "app/GameSetup.h"

#include <ostream>
#include <string>
#include <system_error>

#include "core/config/ProductSettings.h"
#include "game/startup/MainLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/SystemClock.h"
#include "platform/sdk/system/AndroidBridge.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "game/installers/SceneInstallers.h"
#include "scenes/Scenes.h"

namespace delve::app {

PlatformStandIns::PlatformStandIns() {
    sdk::AndroidBridge::SetCurrent(&bridge);
    sdk::NativeDialogs::SetCurrent(&dialogs);
    sdk::Analytics::SetCurrent(&analytics);
    sdk::Attribution::SetCurrent(&attribution);
    sdk::UrlOpener::SetCurrent(&urls);
}

PlatformStandIns::~PlatformStandIns() {
    sdk::AndroidBridge::SetCurrent(nullptr);
    sdk::NativeDialogs::SetCurrent(nullptr);
    sdk::Analytics::SetCurrent(nullptr);
    sdk::Attribution::SetCurrent(nullptr);
    sdk::UrlOpener::SetCurrent(nullptr);
    // The listener that RunDesktop sets refers to the caller's output stream, so it must not
    // outlast the run.
    MainLoader::SetStepListener({});
}

std::filesystem::path DefaultResourceFolder() {
    std::error_code ec;
    // The link names the running executable whatever the working folder is. If it cannot be read,
    // the fallback is a path relative to the working folder.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "resources";
    return exe.parent_path() / "resources";
}

bool PrepareGame(const Options& options, engine::Engine& engine, PlatformStandIns& standIns,
                 std::ostream& err) {
    const std::filesystem::path resources = options.resourceFolder.empty()
                                                ? DefaultResourceFolder()
                                                : std::filesystem::path(options.resourceFolder);
    if (!std::filesystem::is_directory(resources)) {
        err << "delve: no resource folder at " << resources.string()
            << " (build the project, or pass --resources DIR)\n";
        return false;
    }
    engine.Resources().SetRoot(resources);
    // Reloaded ahead of the bridge call, which takes its class name from these settings.
    ProductSettings::Reload();
    // The desktop has no Play services to keep up to date: the app's check passes.
    standIns.bridge.SetStaticBool(ProductSettings::Instance().PlayServicesCheckerClass(),
                                  "checkPlayServices", true);
    // A seeded run draws its partial fill from its seed; another run from the clock.
    standIns.ads.SetFill(
        options.adFill,
        options.seed.value_or(static_cast<std::uint64_t>(engine::SystemClock().UtcNowTicks())));
    SceneInstallers::RegisterScenes(engine.Scenes());
    return true;
}

bool AnswerDialogs(sdk::NativeDialogsLocal& dialogs, bool verbose, std::ostream& out) {
    // A forced update is checked before any dialog is answered, so the dialogs open at that point
    // stay open and the caller ends the run.
    if (MainLoader::LastEnding() == MainLoader::Ending::ForcedUpdate) return false;
    for (const auto& dialog : dialogs.OpenDialogs()) {
        if (dialog.kind == sdk::NativeDialogsLocal::Kind::Question) {
            if (verbose) out << "Dialog \"" << dialog.title << "\": answered yes\n";
            // Verbose changes what is printed, not the answer: a question gets yes and other kinds
            // get their button.
            dialogs.Respond(dialog.id, sdk::NativeDialogsLocal::Answer::Yes);
        } else {
            if (verbose) out << "Dialog \"" << dialog.title << "\": closed\n";
            dialogs.Respond(dialog.id, sdk::NativeDialogsLocal::Answer::Button);
        }
    }
    return true;
}

}  // namespace delve::app
