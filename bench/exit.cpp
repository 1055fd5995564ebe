// The exit with a request on its way: a time server that takes the request and never answers.
// ClientGoes: destroying the HTTP client with that request under way (what the exit does).
// HeadlessRun: a whole headless run of the game against such a time server, from its last
// frame (its summary line) to the end of the process.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/Http.h"
#include "platform/io/MainThreadQueue.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Accepts on 127.0.0.1, reads and drops what comes, never answers; counts what it accepted.
class SilentListener {
public:
    // Binding with port 0 lets the kernel pick a free port, which getsockname then reads back into
    // `address`. When a call fails, m_port stays -1 and no thread starts, so Ok() is false and the
    // destructor has at most the descriptor to close.
    SilentListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_fd, 64) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~SilentListener() {
        // The join comes before the close because Serve() goes on polling and accepting on m_fd
        // until it sees the flag. With no traffic it notices within about one 20 ms poll.
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_fd >= 0) ::close(m_fd);
    }
    [[nodiscard]] bool Ok() const { return m_port > 0; }
    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    [[nodiscard]] int Requests() const { return m_requests; }

private:
    void Serve() {
        std::vector<int> clients;
        char sink[4096];
        while (!m_stop) {
            // Rebuilt in every round: entry 0 is the listener, the rest are the clients known at
            // this moment. A client accepted below is therefore first polled in the next round.
            std::vector<pollfd> fds{{m_fd, POLLIN, 0}};
            for (int c : clients) fds.push_back({c, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (c >= 0) clients.push_back(c);
            }
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                // Zero means that the peer closed, a negative value an error; both drop the
                // client. The loop walks `fds`, so erasing from `clients` does not shift its
                // index.
                const ssize_t n = ::read(fds[i].fd, sink, sizeof(sink));
                if (n > 0) {
                    ++m_requests;  // a request's bytes arrived (one read per request here)
                } else {
                    ::close(fds[i].fd);
                    std::erase(clients, fds[i].fd);
                }
            }
        }
        for (int c : clients) ::close(c);
    }

    int m_fd = -1;
    int m_port = -1;
    std::atomic<bool> m_stop{false};
    // Raised by the serving thread and read by the benchmark's. It is not reset between
    // iterations, so callers compare it with a count taken beforehand.
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

void ClientGoes(benchmark::State& state) {
    SilentListener server;
    if (!server.Ok()) {
        state.SkipWithError("no loopback listener");
        return;
    }
    delve::io::MainThreadQueue queue;
    for (auto _ : state) {
        // The optional lets reset() destroy the client between two clock reads instead of at the
        // end of the scope. The queue stands outside the loop and outlives each client made with
        // it.
        std::optional<delve::io::Http> http;
        http.emplace(queue);
        const int before = server.Requests();
        http->Send(delve::io::HttpRequest::Get(server.Url() + "/time", std::chrono::seconds(5)),
                   {});
        // Waits until the listener has read bytes of the request, so that the destruction below
        // meets one that was sent and stays unanswered. The deadline keeps a request that never
        // arrives from hanging the loop.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (server.Requests() == before && Clock::now() < deadline) std::this_thread::yield();
        const auto start = Clock::now();
        http.reset();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    queue.Drain();
}
BENCHMARK(ClientGoes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Two levels up from the running binary: /x/build/bench/tool gives /x/build.
fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Seconds from the run's summary line to its end; nothing when the run failed.
std::optional<double> ExitAfterLastFrame(const std::vector<std::string>& args) {
    // execv takes pointers to writable characters, so the arguments are copied; argv points into
    // these strings, which must not change or move before the fork.
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    // Both ends close on exec, but the copy dup2 puts on the child's standard output does not
    // carry that flag and survives.
    if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(126);
    }
    ::close(out[1]);
    if (child < 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    std::optional<Clock::time_point> summary;
    char buffer[4096];
    // Reads to the end of the output, which comes only once no process holds the write end; that
    // is why the parent closed its own copy first.
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof(buffer));
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        // Searches all the text so far, not just the new piece, since a read may split the marker:
        // "\nRa" followed by "n 1" is still found. The first match fixes the time.
        if (!summary && (text.starts_with("Ran ") || text.find("\nRan ") != std::string::npos)) {
            summary = Clock::now();
        }
    }
    ::close(out[0]);
    // The output can end before the process does, so the end time is taken after waitpid has
    // reaped the child.
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto end = Clock::now();
    // A failed execv ends the child with 126 and is turned away here, like a run without a summary
    // line.
    if (!summary || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return std::chrono::duration<double>(end - *summary).count();
}

void HeadlessRun(benchmark::State& state) {
    const fs::path build = BuildFolder();
    if (!fs::exists(build / "delve") || !fs::is_directory(build / "resources")) {
        state.SkipWithError("delve is not built");
        return;
    }
    SilentListener server;
    if (!server.Ok()) {
        state.SkipWithError("no loopback listener");
        return;
    }
    // The signed content, with product settings that name the silent time server.
    const fs::path scratch =
        fs::temp_directory_path() / ("delve-bench-exit-" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    fs::copy(build / "resources", scratch / "resources", fs::copy_options::recursive, ec);
    if (ec) {
        state.SkipWithError("cannot copy the resources");
        return;
    }
    {
        std::ifstream in(scratch / "resources" / "Product.txt");
        std::stringstream product;
        product << in.rdbuf();
        std::string text = product.str();
        const std::string shipped = "https://time.delve.invalid";
        const std::size_t at = text.find(shipped);
        // Without the shipped address the text goes back unchanged; a run that then sends nothing
        // to the listener is caught by the request count below.
        if (at != std::string::npos) text.replace(at, shipped.size(), server.Url());
        std::ofstream(scratch / "resources" / "Product.txt", std::ios::trunc) << text;
    }
    int run = 0;
    for (auto _ : state) {
        // Each run gets a folder of its own (data0, data1 and so on), so none starts from what an
        // earlier one saved.
        const fs::path data = scratch / ("data" + std::to_string(run++));
        fs::create_directories(data, ec);
        const int before = server.Requests();
        const std::optional<double> seconds = ExitAfterLastFrame(
            {(build / "delve").string(), "--headless", "--minutes", "1", "--data", data.string(),
             "--resources", (scratch / "resources").string()});
        if (!seconds || server.Requests() == before) {
            state.SkipWithError("the run failed or sent no request");
            // Leaves the loop rather than the function, so that the scratch folder is still
            // removed.
            break;
        }
        state.SetIterationTime(*seconds);
    }
    fs::remove_all(scratch, ec);
}
// The count is fixed because each iteration plays a whole run, while only its last stretch is
// reported as time.
BENCHMARK(HeadlessRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
