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
    // Simulated minutes to run headless; none: until the start-up has reached its first scene.
    std::optional<double> minutes;
    // The data folder; empty: the default one.
    std::string dataFolder;
    // The folder of the signed content; empty: "resources" beside the executable.
    std::string resourceFolder;
    // A simulated, reproducible run: the game's random source is seeded with it and no request
    // goes over the network (the time server and the remote services are simulated).
    std::optional<std::uint64_t> seed;
    // The scene the process starts in.
    std::string scene = "Initialize";
};

// The options, or nothing with the reason in `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

// The --help text.
std::string HelpText();

}  // namespace delve::app
