// A simulated hour of play from a new game, as `delve --headless --minutes 60 --seed 1` plays
// it: the executable beside the benchmarks, run in a new data folder, timed on the wall clock,
// with its peak resident memory and its CPU time (user and system, all threads). The data
// folder lies in shared memory when there is one (memory:1), so that the disk stays out of the
// figure, or in the temporary folder on disk (memory:0): the game thread never waits on the disk
// but for the last save when the run goes to the background (target: on disk within 1.3x of
// memory, also while another process keeps the disk busy, bench/busy_disk.py).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Executable() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "delve";
}

fs::path NewDataFolder(int run, bool memory) {
    const fs::path base = memory && fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                                  : fs::temp_directory_path();
    const fs::path folder =
        base / ("delve-bench-play-" + std::to_string(::getpid()) + "-" + std::to_string(run));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void BM_SimulatedHourFromANewGame(benchmark::State& state) {
    const fs::path delve = Executable();
    if (!fs::exists(delve)) {
        state.SkipWithError("delve is not built");
        return;
    }
    const int minutes = static_cast<int>(state.range(0));
    const bool memory = state.range(1) == 1;
    int run = 0;
    long peakKilobytes = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const fs::path data = NewDataFolder(run++, memory);
        std::vector<std::string> args = {
            delve.string(), "--headless", "--minutes", std::to_string(minutes),
            "--seed",       "1",          "--data",    data.string()};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            state.SkipWithError("delve could not be started");
            return;
        }
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(wall.count());
        fs::remove_all(data);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the run did not end well");
            return;
        }
        if (usage.ru_maxrss > peakKilobytes) peakKilobytes = usage.ru_maxrss;
        cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKilobytes) / 1024.0;
    if (run > 0) state.counters["cpu_s"] = cpuSeconds / run;
}
BENCHMARK(BM_SimulatedHourFromANewGame)
    ->ArgNames({"minutes", "memory"})
    ->Args({60, 1})
    ->Args({60, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
