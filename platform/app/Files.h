#pragma once
// Files on disk, written so that a crash or a full disk never leaves half a file: WriteAtomic
// writes a temporary file in the same folder, syncs it to disk, renames it over the target and
// syncs the folder, so the target is always either the old file whole or the new one whole.
// Every failure throws IoError with the path and the system's reason.

#include <functional>
#include <optional>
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
