#pragma once
// Files on disk, written so that a crash or a full disk never leaves half a file: WriteAtomic
// writes a temporary file in the same folder, syncs it to disk, renames it over the target and
// syncs the folder, so the target is always either the old file whole or the new one whole.
// WriteAtomicTogether does the same for several files and syncs each folder once for all the
// renames made in it. Every failure throws IoError with the path and the system's reason.

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/IoError.h"

namespace delve::app {

class Files {
public:
    // The steps of an atomic write, for the failure hook.
    enum class WriteStep { Open, Write, Sync, Close, Rename, SyncFolder };
    // Called before each step; a non-zero return makes that step fail with that errno. A failing
    // Write step first writes half of the content, as a full disk would.
    using FailureHook = std::function<int(WriteStep step, const std::string& path)>;

    Files() = delete;

    // The whole content, bytes unchanged.
    static std::string Read(const std::string& path);
    // Nothing when the file does not exist; other failures throw.
    static std::optional<std::string> ReadIfExists(const std::string& path);
    // Creates or replaces the file; the folder must exist.
    static void WriteAtomic(const std::string& path, std::string_view content);
    // One file's new content for WriteAtomicTogether.
    struct Replacement {
        std::string path;
        std::string_view content;
    };
    // Replaces each file as WriteAtomic does, in the given order (each one's temporary file
    // written, synced and renamed over it before the next begins), then syncs each folder once
    // for all the renames made in it. A failure concerns its own file only, except a folder
    // that cannot be synced, which fails every file renamed in it (their new contents are in
    // place but may not survive a power cut). Returns, in order, nothing for each file that is
    // in place and durable, else the error (an IoError, or whatever the failure hook threw).
    static std::vector<std::exception_ptr> WriteAtomicTogether(
        std::span<const Replacement> replacements);
    // True when a file was deleted; false when there was none.
    static bool Delete(const std::string& path);
    [[nodiscard]] static bool Exists(const std::string& path);
    [[nodiscard]] static bool IsFolder(const std::string& path);
    // Creates the folder and the folders above it as needed.
    static void CreateFolders(const std::string& path);
    // Deletes the folder and everything in it; false when there was none.
    static bool DeleteFolder(const std::string& path);
    // The names (not paths) of the entries of a folder, sorted.
    static std::vector<std::string> List(const std::string& folder);

    // True for a name WriteAtomic gives its temporary files: "." + the target's name + ".tmp-"
    // + six letters or digits.
    [[nodiscard]] static bool IsTemporaryName(std::string_view name);
    // Deletes the temporary files that interrupted atomic writes left directly in `folder`,
    // and nothing else: no other name, no folder or link of such a name, nothing in a
    // sub-folder. Returns the names deleted, sorted; a file that cannot be deleted stays.
    // Throws IoError when the folder cannot be listed. No write into the folder may be under
    // way meanwhile.
    static std::vector<std::string> DeleteLeftoverTemporaries(const std::string& folder);

    // For tests: makes chosen steps of atomic writes fail. Returns the previous hook.
    static FailureHook SetFailureHook(FailureHook hook);
};

}  // namespace delve::app
