#include "app/CommandLine.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/numbers/NumberFormat.h"
#include "core/sceneflow/SceneNames.h"

namespace delve::app {
namespace {

// The scenes a process may start in ("Empty" holds nothing to start from).
constexpr std::array<const char*, 5> kStartScenes = {SceneNames::kInitialize, SceneNames::kMain,
                                                     SceneNames::kTimeMachine, SceneNames::kAR,
                                                     SceneNames::kLevelEditor};

bool IsStartScene(const std::string& name) {
    for (const char* scene : kStartScenes) {
        if (name == scene) return true;
    }
    return false;
}

}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--data") {
            if (!value(options.dataFolder)) return std::nullopt;
        } else if (arg == "--resources") {
            if (!value(options.resourceFolder)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(options.scene)) return std::nullopt;
            if (!IsStartScene(options.scene)) {
                error = "--scene must be one of Initialize, Main, TimeMachine, AR, LevelEditor";
                return std::nullopt;
            }
        } else if (arg == "--minutes") {
            std::string text;
            if (!value(text)) return std::nullopt;
            const std::optional<double> minutes = NumberFormat::ParseDouble(text);
            // A week of simulated play is far more than any run needs and keeps the frame count
            // well inside 64 bits.
            if (!minutes || !std::isfinite(*minutes) || *minutes < 0.0 || *minutes > 10080.0) {
                error = "--minutes needs a number of minutes from 0 to 10080";
                return std::nullopt;
            }
            options.minutes = *minutes;
        } else if (arg == "--seed") {
            std::string text;
            if (!value(text)) return std::nullopt;
            std::uint64_t seed = 0;
            const auto [end, failure] =
                std::from_chars(text.data(), text.data() + text.size(), seed, 10);
            if (failure != std::errc() || end != text.data() + text.size()) {
                error = "--seed needs a whole number from 0 to 18446744073709551615";
                return std::nullopt;
            }
            options.seed = seed;
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return options;
}

std::string HelpText() {
    return R"(Usage: delve [options]

Delve, an idle mining game. Without --headless it opens the desktop window
(not built yet: the program then says so and exits with status 3).

Options:
  --headless       Run without a window: the start-up sequence runs and the game
                   arrives in its first scene ("Main" unless --scene says
                   otherwise), stepping 60 frames per simulated second as fast as
                   it can. The terms are accepted on the player's behalf.
  --minutes N      Headless: run N simulated minutes (a decimal number, 0 to
                   10080), then exit; the run lasts at least until the start-up
                   has arrived in the first scene. Without it the run ends once
                   the start-up has arrived there.
  --data DIR       The data folder (save, preferences, configuration cache).
                   Default: $XDG_DATA_HOME/delve, else ~/.local/share/delve.
                   A file "remote_config.json" in it stands in for the remote
                   configuration service: one JSON object, a member per key.
  --resources DIR  The folder of the signed content. Default: "resources"
                   beside the executable.
  --scene NAME     The scene the process starts in: Initialize (default), Main,
                   TimeMachine, AR or LevelEditor. The start-up runs first and
                   then continues into that scene.
  --seed S         Headless: a simulated, reproducible run. The game's random
                   source is seeded with S (a whole number) and nothing goes over
                   the network: the time server and the remote services are
                   simulated.
  --verbose, -v    Print each start-up step as it begins, every scene change,
                   and the simulated minutes as they pass.
  --help, -h       Print this text.

Exit status: 0 when the run ended in a game scene with the game saved; 1 when
the start-up did not get there (the app is too old for the configuration, the
shipped tables do not load, or it did not finish) or a save or its backup could
not be written; 2 for a bad command line; 3 without --headless.
)";
}

}  // namespace delve::app
