// The start-up of the executable beside the benchmarks, `delve --headless --minutes 0 --seed 1`,
// from its launch until it has arrived in "Main" (its "Scene: Main" line): in wall time, and the
// CPU time of all its threads until then (counter cpu_ms; target 30 ms). Run with a fresh data
// folder and with one that holds a save, each on disk (the temporary folder) and in memory
// (/dev/shm), so that the two can be compared (target: disk within 1.2x of memory). The run
// is stopped the moment its line arrives, measured, and then let go to its end (untimed).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Executable() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "delve";
}

// The CPU time of every thread of a process so far, in nanoseconds (the first field of each
// thread's schedstat).
double CpuNanoseconds(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        double running = 0;
        if (in >> running) total += running;
    }
    return total;
}

struct Run {
    bool arrived = false;
    double wallSeconds = 0;
    double cpuMs = 0;
};

// Starts delve on `data` and waits for its arrival in "Main".
Run StartUp(const fs::path& data) {
    Run run;
    std::vector<std::string> args = {Executable().string(),
                                     "--headless",
                                     "--minutes",
                                     "0",
                                     "--seed",
                                     "1",
                                     "--verbose",
                                     "--data",
                                     data.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (failed != 0) {
        ::close(out[0]);
        return run;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.find("Scene: Main\n") != std::string::npos) {
            run.wallSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ::kill(pid, SIGSTOP);
            int status = 0;
            ::waitpid(pid, &status, WUNTRACED);
            run.cpuMs = CpuNanoseconds(pid) / 1e6;
            run.arrived = true;
            ::kill(pid, SIGCONT);
            break;
        }
    }
    // The rest of the run (its pause save, its exit) is not measured.
    while (::read(out[0], buffer, sizeof buffer) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.arrived = false;
    return run;
}

fs::path NewFolder(const fs::path& base, const std::string& name) {
    const fs::path folder = base / ("delve-bench-startup-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// range(0): 0 disk, 1 memory; range(1): 0 a fresh folder, 1 a folder with a save.
void BM_StartUpToMain(benchmark::State& state) {
    if (!fs::exists(Executable())) {
        state.SkipWithError("delve is not built");
        return;
    }
    const bool memory = state.range(0) == 1;
    const bool withSave = state.range(1) == 1;
    if (memory && !fs::is_directory("/dev/shm")) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    const fs::path base = memory ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The save of an earlier start-up, copied into each run's folder.
    const fs::path saved = NewFolder(base, "saved");
    if (withSave && !StartUp(saved).arrived) {
        state.SkipWithError("the first start-up did not arrive in Main");
        return;
    }
    double cpu = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = NewFolder(base, "run");
        if (withSave) fs::copy(saved, data, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        const Run run = StartUp(data);
        if (!run.arrived) {
            state.SkipWithError("the start-up did not arrive in Main");
            break;
        }
        state.SetIterationTime(run.wallSeconds);
        cpu += run.cpuMs;
        ++runs;
        fs::remove_all(data);
    }
    fs::remove_all(saved);
    if (runs > 0) state.counters["cpu_ms"] = cpu / runs;
}
BENCHMARK(BM_StartUpToMain)
    ->ArgNames({"memory", "save"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
