/*
 * Wraps POSIX file calls and std::filesystem, turning system errors into IoError where the caller
 * needs the reason. An atomic write goes through ReplaceOne for each file and then SyncFolder for
 * each folder; two small owners, Descriptor and TemporaryFile, clean up on whichever path leaves
 * ReplaceOne. Ahead of each step InjectedFailure asks a process-wide hook, guarded by a mutex
 * because writes may run on another thread than the one that sets it. IsTemporaryName relies on
 * the same name pattern as ReplaceOne, so the two must change together.
 */
#include "platform/app/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

namespace delve::app {

namespace {

// Never destroyed: the file writer's thread may still write while the process's statics are
// destroyed at exit.
std::mutex& HookMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

Files::FailureHook& Hook() {
    static auto* hook = new Files::FailureHook;
    return *hook;
}

// Copies the hook under the mutex and calls the copy without it, so a hook may take its time or
// call SetFailureHook without a deadlock. 0 means the step goes ahead.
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
    // Accepts the -1 of a failed open; the destructor then closes nothing.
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
        // Cleared before the close, so the destructor cannot close the number a second time, when
        // it may already belong to a file another thread opened.
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

// write may accept fewer bytes than asked: of 10 bytes it may take 4, and the loop goes on with
// the other 6. A signal's EINTR is retried; on false, errno still holds the reason.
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

// A bare name such as "prefs" gives ".", so the result can always be opened as a folder and joined
// with "/". WriteAtomicTogether also groups files by this text.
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
    // Called once the rename has succeeded: the temporary name is gone by then, and the destructor
    // has nothing left to remove.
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
        // Zero bytes mark the end of the file; an empty file gives an empty string.
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

// Tries the read instead of asking Exists first, so a file that vanishes in between still counts
// as missing. An empty file gives an empty string, not nullopt.
std::optional<std::string> Files::ReadIfExists(const std::string& path) {
    try {
        return Read(path);
    } catch (const IoError& e) {
        if (e.IsMissing()) return std::nullopt;
        throw;
    }
}

namespace {

// Writes the temporary file of one replacement, syncs it and renames it over the target. Throws
// on failure; the target is then as it was and no temporary file is left.
void ReplaceOne(const std::string& path, std::string_view content) {
    const std::string folder = FolderOf(path);
    const std::string name = std::filesystem::path(path).filename().string();
    // An empty path or one ending in "/" names no file to replace.
    if (name.empty()) throw IoError("write", path, EISDIR);

    auto fail = [&path](const char* operation, int error) {
        throw IoError(operation, path, error);
    };

    if (const int e = InjectedFailure(Files::WriteStep::Open, path)) fail("write", e);
    // The temporary file sits beside the target because rename cannot cross file systems. For
    // "data/prefs" the pattern is "data/.prefs.tmp-XXXXXX", and the leading dot hides it from
    // plain listings.
    std::string pattern =
        folder + "/." + name + std::string(kTemporaryMarker) + std::string(kTemporaryTemplate);
    // mkostemp writes the chosen name back into `pattern`, so it must be a modifiable string and
    // TemporaryFile may copy it only afterwards.
    const int raw = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (raw < 0) fail("write", errno);
    Descriptor fd(raw);
    TemporaryFile temporary(pattern);

    if (const int e = InjectedFailure(Files::WriteStep::Write, path)) {
        (void)WriteAll(fd.Get(), content.data(), content.size() / 2);
        fail("write", e);
    }
    if (!WriteAll(fd.Get(), content.data(), content.size())) fail("write", errno);

    if (const int e = InjectedFailure(Files::WriteStep::Sync, path)) fail("sync", e);
    // The data must be on disk before the rename; otherwise a power cut could leave the new name
    // on a file whose content never arrived.
    if (::fsync(fd.Get()) != 0) fail("sync", errno);

    if (const int e = InjectedFailure(Files::WriteStep::Close, path)) fail("write", e);
    // Closed by hand before the rename, so that a late write error is noticed while the target is
    // still the old file.
    if (fd.Close() != 0) fail("write", errno);

    if (const int e = InjectedFailure(Files::WriteStep::Rename, path)) fail("replace", e);
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) fail("replace", errno);
    temporary.Keep();
}

// Syncs a folder so that the renames made in it survive a power cut; 0 or the errno. File
// systems that cannot sync a folder say so with EINVAL (or ENOTSUP); the renames then stand as
// they are.
int SyncFolder(const std::string& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int e = 0;
    if (dir.Get() < 0) {
        // errno is copied at once, before the descriptor's destructor calls close, which may
        // change it.
        e = errno;
    } else if (::fsync(dir.Get()) != 0) {
        e = errno;
    }
    return e == EINVAL || e == ENOTSUP ? 0 : e;
}

}  // namespace

void Files::WriteAtomic(const std::string& path, std::string_view content) {
    // Holds a view of the caller's content, which is enough because the write ends before this
    // call returns.
    const Replacement one{path, content};
    const std::vector<std::exception_ptr> errors = WriteAtomicTogether({&one, 1});
    if (errors.front()) std::rethrow_exception(errors.front());
}

std::vector<std::exception_ptr> Files::WriteAtomicTogether(
    std::span<const Replacement> replacements) {
    // Starts as null pointers, and null stands for success, so only failures need to be stored.
    std::vector<std::exception_ptr> errors(replacements.size());
    // The folders renamed into, each with the files renamed there, in order.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> folders;
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        const std::string& path = replacements[i].path;
        try {
            ReplaceOne(path, replacements[i].content);
        } catch (...) {
            errors[i] = std::current_exception();
            // A file that failed here was not renamed, so it asks for no folder sync, and the loop
            // goes on with the next file.
            continue;
        }
        const std::string folder = FolderOf(path);
        auto it = std::find_if(folders.begin(), folders.end(),
                               [&folder](const auto& f) { return f.first == folder; });
        // A vector with a linear search keeps the folders in the order of their first rename.
        if (it == folders.end()) it = folders.insert(folders.end(), {folder, {}});
        it->second.push_back(i);
    }
    for (const auto& [folder, renamed] : folders) {
        // The hook hears each file's step; the folder itself is synced once.
        std::vector<int> injected;
        for (const std::size_t i : renamed) {
            try {
                injected.push_back(InjectedFailure(WriteStep::SyncFolder, replacements[i].path));
            } catch (...) {
                // One entry is pushed even when the hook throws, so injected[k] keeps belonging to
                // renamed[k].
                injected.push_back(0);
                errors[i] = std::current_exception();
            }
        }
        const int synced = SyncFolder(folder);
        for (std::size_t k = 0; k < renamed.size(); ++k) {
            const std::size_t i = renamed[k];
            // Keeps what the hook threw instead of covering it with the folder's result.
            if (errors[i]) continue;
            // An injected error hits its own file, while a real sync error hits each file of the
            // folder without one. If the hook gives EIO for the first of two files and the sync
            // succeeds, the first fails and the second does not. EINVAL and ENOTSUP from the hook
            // count as no error, as they do in SyncFolder.
            const int e = injected[k] != 0 && injected[k] != EINVAL && injected[k] != ENOTSUP
                              ? injected[k]
                              : synced;
            if (e != 0) {
                errors[i] = std::make_exception_ptr(
                    IoError("sync folder of", replacements[i].path, e));
            }
        }
    }
    return errors;
}

bool Files::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    throw IoError("delete", path, errno);
}

// Follows links, and any failure of stat gives false: a link to nothing or a path that may not be
// searched looks the same as a missing file.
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
    // Checks the result itself, so that a plain file already standing at the path is reported even
    // if the library gave no error.
    if (!IsFolder(path)) throw IoError("create folder", path, ENOTDIR);
}

bool Files::DeleteFolder(const std::string& path) {
    std::error_code ec;
    const auto removed = std::filesystem::remove_all(path, ec);
    if (ec) throw IoError("delete folder", path, ec.value());
    // remove_all counts the folder itself, so an empty folder gives 1 and a missing one 0.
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
    // Tested again after the loop, because a failed increment may also end the iteration by
    // itself; a partial list would then pass as the whole.
    if (ec) throw IoError("list", folder, ec.value());
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::IsTemporaryName(std::string_view name) {
    // 5 + 6 = 11 characters, so the shortest name accepted has 13, such as ".a.tmp-Ab12Cd";
    // ".tmp-Ab12Cd" has no target name and is refused.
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
        // A file that cannot be removed is left out of the result, and the loop goes on.
        if (::unlink(path.c_str()) == 0) deleted.push_back(name);
    }
    return deleted;
}

// A step already under way on another thread holds its own copy, so the previous hook may still be
// running when this returns.
Files::FailureHook Files::SetFailureHook(FailureHook hook) {
    std::lock_guard lock(HookMutex());
    FailureHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

}  // namespace delve::app
