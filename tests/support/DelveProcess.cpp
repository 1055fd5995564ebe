/*
 * Runs the delve executable as a separate process for tests and reads back what it saved. Two
 * launch paths share the executable lookup: LaunchDelve spawns it with its output discarded and
 * hands back the pid, while RunDelve forks, collects both output streams through pipes, waits for
 * the exit and reports status and timings. RunDelve can first cut the child off in its own
 * namespaces, where name lookups go to a loopback socket that stays silent. SavedDocument works
 * inside the test process instead, loading the save through the game's own code with the data path
 * redirected for the duration.
 */
#include "tests/support/DelveProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <fstream>

#include "core/config/ProductSettings.h"
#include "platform/app/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "state/save/SaveLoad.h"

extern char** environ;

namespace delve::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Exit codes by which the forked child reports a failure before exec took over; RunDelve reads
// either one as a run that did not start.
constexpr int kCannotIsolate = 125;
constexpr int kCannotExec = 126;
constexpr auto kKillAfter = std::chrono::seconds(120);

bool WriteWhole(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The kernel takes an id map only as one single write, so a short write counts as failure and
    // is not continued.
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// In the child, before exec: a private network with only the loopback interface up, and a
// resolver configuration that points at a loopback port which takes every query and answers
// none. The port's socket stays open in the executable. False when any of it is not allowed.
bool IsolateNetwork(const std::string& resolvConf, const std::string& uidMap,
                    const std::string& gidMap) {
    // A new user namespace gives an ordinary user the rights to set up the other two. Where it is
    // refused, the fallback works only if the process already has those rights, and then needs no
    // id maps.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) == 0) {
        // Without privileges the kernel rejects gid_map until setgroups is denied, so this write
        // comes first.
        if (!WriteWhole("/proc/self/setgroups", "deny") ||
            !WriteWhole("/proc/self/uid_map", uidMap) ||
            !WriteWhole("/proc/self/gid_map", gidMap)) {
            return false;
        }
    } else if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) {
        return false;
    }
    // Stops mount events from spreading back to the parent namespace; otherwise the bind mount
    // below could show up on the host.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0) {
        return false;
    }
    const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (control < 0) return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // Reads the current flags first so that IFF_UP is added to them; the second ioctl runs only if
    // the first succeeded.
    const bool up = ::ioctl(control, SIOCGIFFLAGS, &request) == 0 &&
                    (request.ifr_flags |= IFF_UP, ::ioctl(control, SIOCSIFFLAGS, &request) == 0);
    ::close(control);
    if (!up) return false;
    // No SOCK_CLOEXEC here, so the socket survives exec. Because the port is bound, queries queue
    // up unread and the resolver has to time out; an unbound port would refuse them at once.
    const int dns = ::socket(AF_INET, SOCK_DGRAM, 0);  // inherited: it lives as long as the run
    if (dns < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(53);
    return ::bind(dns, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

}  // namespace

// Goes two levels up from the running test binary: build/tests/unit gives build/delve.
fs::path DelveExecutable() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "delve";
}

fs::path DelveResources() {
    return DelveExecutable().parent_path() / "resources";
}

// Returns without waiting, so the caller has to reap the pid; -1 means the spawn failed.
pid_t LaunchDelve(const std::vector<std::string>& args) {
    std::vector<std::string> all = {DelveExecutable().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Gives an empty result when loading throws. The inner scope destroys the engine before the
// previous data path is put back.
std::optional<io::Json> SavedDocument(const fs::path& data) {
    app::Application& application = app::Application::Instance();
    const std::string previous = application.PersistentDataPath();
    application.SetPersistentDataPath(data.string());
    std::optional<io::Json> document;
    {
        engine::Engine engine;
        engine.Resources().SetRoot(DelveResources());
        ProductSettings::Reload();
        try {
            document = SaveLoad::Instance().LoadToJSON(SaveLoad::SAVE_FILE);
        } catch (const std::exception&) {
        }
    }
    application.SetPersistentDataPath(previous);
    return document;
}

// With a wrapper, its first word becomes the program to exec and the executable's path one of its
// arguments.
DelveRun RunDelve(const DelveLaunch& launch) {
    DelveRun run;
    const std::string executable = DelveExecutable().string();
    std::vector<std::string> args = launch.wrapper;
    args.push_back(executable);
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    // Everything the child needs is made before the fork.
    std::string resolvConf;
    if (launch.unansweredResolver) {
        resolvConf =
            (fs::temp_directory_path() / ("delve-resolv-" + std::to_string(::getpid()))).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the fork.
        std::ofstream(resolvConf) << "nameserver 127.0.0.1\noptions timeout:5 attempts:2\n";
    }
    // Maps root inside the namespace to the current user, one id long: uid 1000 gives "0 1000 1".
    // It has to be built before unshare, after which getuid no longer returns the outer id.
    const std::string uidMap = "0 " + std::to_string(::getuid()) + " 1";
    const std::string gidMap = "0 " + std::to_string(::getgid()) + " 1";

    int outPipe[2];
    int errPipe[2];
    // Close-on-exec keeps the original pipe ends out of the executable; the dup2 copies on stdout
    // and stderr lack the flag and stay open.
    if (::pipe2(outPipe, O_CLOEXEC) != 0) return run;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return run;
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        if (launch.unansweredResolver && !IsolateNetwork(resolvConf, uidMap, gidMap)) {
            ::_exit(kCannotIsolate);
        }
        ::execvp(argv[0], argv.data());
        ::_exit(kCannotExec);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (child < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return run;
    }

    std::optional<Clock::time_point> summary;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    // Counts the pipes not yet at end of file, which arrives once every process holding the write
    // end has closed it.
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        const auto left = kKillAfter - (Clock::now() - start);
        if (left <= Clock::duration::zero()) {
            ::kill(child, SIGKILL);
            break;
        }
        // Rounds up, since 0.4 ms cut down to 0 would make poll return at once and spin until the
        // deadline.
        const int ready = ::poll(
            fds, 2, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        // A time-out or an interrupted poll goes back to the deadline check above.
        if (ready <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof(buffer));
            if (n <= 0) {
                ::close(fds[i].fd);
                // poll ignores negative descriptors, so the other stream can go on alone.
                fds[i].fd = -1;
                --open;
                continue;
            }
            std::string& text = i == 0 ? run.out : run.err;
            text.append(buffer, static_cast<std::size_t>(n));
            // Searches all the text so far, not just this chunk, so a "Ran " split across two
            // reads is still found. Only the first match sets the time.
            if (i == 0 && !summary &&
                (text.starts_with("Ran ") || text.find("\nRan ") != std::string::npos)) {
                summary = Clock::now();
            }
        }
    }
    // Pipes are still open here only after the time limit killed the child.
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) ::close(fd.fd);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    const Clock::time_point end = Clock::now();
    if (!resolvConf.empty()) fs::remove(resolvConf);

    // Death by a signal, including the kill at the time limit, gives -1 and still counts as
    // started.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.started = run.status != kCannotIsolate && run.status != kCannotExec;
    run.elapsed = end - start;
    if (summary) run.afterLastFrame = end - *summary;
    return run;
}

}  // namespace delve::testing
