/*
 * Keeps the last custom level that passed the main game's check and reloads it whenever
 * ShowCustomLevel publishes. LoadARLevel is the only place that stores a level; a refused file
 * empties the stored one, while a missing file leaves it alone.
 */
#include "world/editor/ARService.h"

#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/io/Log.h"
#include "core/files/PersistentDataPath.h"

namespace delve {

ARService::~ARService() {
    m_showSubscription.Dispose();
}

// The pointer leads into m_level, so the next load or delete can invalidate it; fetch it again
// instead of keeping it.
const std::vector<io::Json>* ARService::ARLevel() const {
    if (!m_level) return nullptr;
    const io::Json* blocks = m_level->Find("Blocks");
    return blocks != nullptr && blocks->IsArray() ? &blocks->Elements() : nullptr;
}

void ARService::InitializeCustomLevels() {
    // A second call would add another subscription and read the file twice per publication.
    if (Inited()) return;
    LoadARLevel(AR_FILE);
    // The current value at once, then every change or forced publication.
    m_showSubscription = ShowCustomLevel.Subscribe([this](bool) { LoadARLevel(AR_FILE); });
    SetInited(true);
}

void ARService::LoadARLevel(std::string_view fileName) {
    const std::string path = PersistentDataPath::Get() + std::string(fileName);
    ARLevelFile::ReadResult read = ARLevelFile::Read(path);
    if (read.status == ARLevelFile::Status::Missing) return;
    if (read.status == ARLevelFile::Status::Unreadable) {
        io::Log::Warning("The custom level is not used: " + read.problem);
        m_level.reset();
        return;
    }
    const std::string problem = ARLevelFile::CheckForMainGame(read.level);
    if (!problem.empty()) {
        m_level.reset();
        return;
    }
    // A level without "Blocks" changes nothing: the one read before stays.
    if (read.level.Find("Blocks") == nullptr) return;
    m_level = std::move(read.level);
}

void ARService::DebugDeleteARLevel() {
    const std::string path = PersistentDataPath::Get() + std::string(AR_FILE);
    if (!app::Files::Exists(path)) return;
    // The level is dropped from memory first, so it is gone from ARLevel even when the deletion
    // below fails.
    m_level.reset();
    try {
        app::Files::Delete(path);
    } catch (const app::IoError& error) {
        io::Log::Warning(std::string("The custom level file could not be deleted: ") +
                         error.what());
    }
}

}  // namespace delve
