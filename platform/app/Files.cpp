#include "platform/app/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace delve::app {

namespace {

std::mutex& HookMutex() {
    static std::mutex mutex;
    return mutex;
}

Files::FailureHook& Hook() {
    static Files::FailureHook hook;
    return hook;
}

int InjectedFailure(Files::WriteStep step, const std::string& path) {
    Files::FailureHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = Hook();
    }
    return hook ? hook(step, path) : 0;
}

// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Get() const { return m_fd; }
    // Closes now and reports the result (close can report a delayed write error).
    int Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A temporary file is "." + target name + kTemporaryMarker + kTemporaryTemplate, the template's
// letters replaced by mkostemp.
constexpr std::string_view kTemporaryMarker = ".tmp-";
constexpr std::string_view kTemporaryTemplate = "XXXXXX";

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Removes the temporary file of a failed write; the target stays as it was.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : m_path(std::move(path)) {}
    ~TemporaryFile() {
        if (!m_path.empty()) ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    [[nodiscard]] const std::string& Path() const { return m_path; }
    void Keep() { m_path.clear(); }

private:
    std::string m_path;
};

}  // namespace

std::string Files::Read(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) throw IoError("read", path, errno);
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw IoError("read", path, errno);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

std::optional<std::string> Files::ReadIfExists(const std::string& path) {
    try {
        return Read(path);
    } catch (const IoError& e) {
        if (e.IsMissing()) return std::nullopt;
        throw;
    }
}

void Files::WriteAtomic(const std::string& path, std::string_view content) {
    const std::string folder = FolderOf(path);
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.empty()) throw IoError("write", path, EISDIR);

    auto fail = [&path](const char* operation, int error) {
        throw IoError(operation, path, error);
    };

    if (const int e = InjectedFailure(WriteStep::Open, path)) fail("write", e);
    std::string pattern =
        folder + "/." + name + std::string(kTemporaryMarker) + std::string(kTemporaryTemplate);
    const int raw = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (raw < 0) fail("write", errno);
    Descriptor fd(raw);
    TemporaryFile temporary(pattern);

    if (const int e = InjectedFailure(WriteStep::Write, path)) {
        (void)WriteAll(fd.Get(), content.data(), content.size() / 2);
        fail("write", e);
    }
    if (!WriteAll(fd.Get(), content.data(), content.size())) fail("write", errno);

    if (const int e = InjectedFailure(WriteStep::Sync, path)) fail("sync", e);
    if (::fsync(fd.Get()) != 0) fail("sync", errno);

    if (const int e = InjectedFailure(WriteStep::Close, path)) fail("write", e);
    if (fd.Close() != 0) fail("write", errno);

    if (const int e = InjectedFailure(WriteStep::Rename, path)) fail("replace", e);
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) fail("replace", errno);
    temporary.Keep();

    // The rename is durable only once the folder itself is on disk. File systems that cannot
    // sync a folder say so with EINVAL; the rename then stands as it is.
    int e = InjectedFailure(WriteStep::SyncFolder, path);
    if (e == 0) {
        Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.Get() < 0) {
            e = errno;
        } else if (::fsync(dir.Get()) != 0) {
            e = errno;
        }
    }
    if (e != 0 && e != EINVAL && e != ENOTSUP) throw IoError("sync folder of", path, e);
}

bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw IoError("delete", path, errno);
}

bool Files::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool Files::IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void Files::CreateFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw IoError("create folder", path, ec.value());
    if (!IsFolder(path)) throw IoError("create folder", path, ENOTDIR);
}

bool Files::DeleteFolder(const std::string& path) {
    std::error_code ec;
    const auto removed = std::filesystem::remove_all(path, ec);
    if (ec) throw IoError("delete folder", path, ec.value());
    return removed > 0;
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::error_code ec;
    std::vector<std::string> names;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) throw IoError("list", folder, ec.value());
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    if (ec) throw IoError("list", folder, ec.value());
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::IsTemporaryName(std::string_view name) {
    const std::size_t suffix = kTemporaryMarker.size() + kTemporaryTemplate.size();
    // The leading dot and at least one character of the target's name.
    if (name.size() < 2 + suffix || name.front() != '.') return false;
    const std::string_view tail = name.substr(name.size() - suffix);
    if (!tail.starts_with(kTemporaryMarker)) return false;
    for (const char c : tail.substr(kTemporaryMarker.size())) {
        if (!IsLetterOrDigit(c)) return false;
    }
    return true;
}

std::vector<std::string> Files::DeleteLeftoverTemporaries(const std::string& folder) {
    std::vector<std::string> deleted;
    for (const std::string& name : List(folder)) {
        if (!IsTemporaryName(name)) continue;
        const std::string path = folder + "/" + name;
        // Only a plain file: never follow a link out of the folder or empty a folder.
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) deleted.push_back(name);
    }
    return deleted;
}

Files::FailureHook Files::SetFailureHook(FailureHook hook) {
    std::lock_guard lock(HookMutex());
    FailureHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace delve::app
