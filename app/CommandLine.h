#pragma once
// The command line of the delve executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace delve::app {

struct Options {
    bool help = false;
    bool headless = false;
    bool verbose = false;
    // Headless runs with --minutes are played by the scripted player; idle runs only step the
    // game (nothing touches the screen).
    bool idle = false;
    // Simulated minutes to run headless; none: until the start-up has reached its first scene.
    std::optional<double> minutes;
    // The data folder; empty: the default one.
    std::string dataFolder;
    // The folder of the signed content; empty: "resources" beside the executable.
    std::string resourceFolder;
    // A simulated, reproducible run: the game's random source is seeded with it and no request
    // goes over the network (the time server and the remote services are simulated).
    std::optional<std::uint64_t> seed;
    // Headless: the file the balance report is written to (empty: none).
    std::string reportFile;
    // Headless: the file that what the run reported to analytics is written to at its end (empty:
    // none).
    std::string telemetryFile;
    // Headless, seeded: simulated minutes that pass between the save in the data folder and the
    // start of the run, as a player's time away.
    double awayMinutes = 0.0;
    // The share of ad loads the stand-in ad networks fill, 0 to 1.
    double adFill = 1.0;
    // The scene the process starts in.
    std::string scene = "Initialize";
    // Window runs: the window's size, and the font file of the interface's texts (empty: the
    // backend's own).
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string fontFile;
    // The backend's client address in place of the product's (empty: the product's).
    std::string backendUrl;
    // Render `frames` frames through the window backend (hidden, at a fixed 1/60 s), write the
    // last as a PNG file to this path and exit; empty: play in the window.
    std::string screenshot;
    int frames = 60;
};

// The options, or nothing with the reason in `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string HelpText();

}  // namespace delve::app
