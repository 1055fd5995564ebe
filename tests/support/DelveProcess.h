#pragma once
// Runs the delve executable as a player or a script would and reports what it printed, its exit
// status and how long it took, in particular how long it took to exit after its last frame (the
// moment it prints its "Ran N frames" summary). Optionally the run happens in a network of its
// own where nothing is reachable and the name resolver never answers (a private user, network
// and mount namespace whose resolver is a loopback port that swallows every query), the way an
// offline laptop or a captive network behaves. Every run is killed after two minutes.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/Json.h"

namespace delve::testing {

struct DelveRun {
    bool started = false;  // false: the executable or the private network could not be made
    int status = -1;       // the exit status; -1 when killed by a signal
    std::string out;
    std::string err;
    std::chrono::duration<double> elapsed{0};
    // From the summary line to the exit; nothing when there was no summary.
    std::optional<std::chrono::duration<double>> afterLastFrame;
};

struct DelveLaunch {
    std::vector<std::string> args;
    // Run in a private network whose resolver never answers.
    bool unansweredResolver = false;
    // A command that runs the executable (found on the PATH), with its own arguments before
    // the executable's path: {"strace", "-f", ...}. Empty: the executable runs itself.
    std::vector<std::string> wrapper = {};
};

// build/tests/app_tests -> build/delve
std::filesystem::path DelveExecutable();
// The signed content beside the executable.
std::filesystem::path DelveResources();

DelveRun RunDelve(const DelveLaunch& launch);

// Starts delve with these arguments, its output thrown away, without waiting for it; the process
// id, or -1 when it could not start. The caller waits for it (or kills it).
pid_t LaunchDelve(const std::vector<std::string>& args);

// The deciphered save document a run left in its data folder (the save file, else nothing), read
// as the game reads it.
std::optional<io::Json> SavedDocument(const std::filesystem::path& data);

}  // namespace delve::testing
