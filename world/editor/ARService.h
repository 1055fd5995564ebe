#pragma once
// The process's view of the player's custom level for the main game: the level last read from
// the custom level file (when the main game may show it), and the player's request to see it at
// the next chunk. The start-up reads the file once; every publication of ShowCustomLevel reads it
// again, so a level saved in the editor is picked up when the player comes back.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/io/Json.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "world/editor/ARLevelFile.h"

namespace delve {

class ARService : public PersistentSingleton<ARService> {
public:
    static constexpr std::string_view AR_FILE = ARLevelFile::kFileName;
    static constexpr int MinBlockAmount = ARLevelFile::MinBlockAmount;
    static constexpr int MaxBlockAmount = ARLevelFile::MaxBlockAmount;
    static constexpr const char* kExitedEvent = "Exited";

    // The "Blocks" entries of the last valid level read, or nullptr until one is read.
    [[nodiscard]] const std::vector<io::Json>* ARLevel() const;
    // That level's whole object ("Amount" and "Blocks"), for the corridor's layout.
    [[nodiscard]] const io::Json* ARLevelObject() const { return m_level ? &*m_level : nullptr; }

    // Reads the file once per process and again whenever ShowCustomLevel publishes.
    void InitializeCustomLevels();
    // Reads the persistent data folder + fileName: a missing file changes nothing; a level the
    // main game may not show (unreadable, failing the check, "Amount" outside 30 to 500) clears
    // ARLevel; a valid one replaces it.
    void LoadARLevel(std::string_view fileName);
    // Forgets the level and deletes its file (the save is being reset).
    void DebugDeleteARLevel();
    // The device's camera permission: there is no camera, so never.
    [[nodiscard]] static bool HasCameraPermission() { return false; }

    rx::ReactiveProperty<bool> ShowCustomLevel{false};
    rx::Subject<std::string> LevelEditorEvent;

    ~ARService() override;

private:
    friend class PersistentSingleton<ARService>;
    ARService() = default;

    std::optional<io::Json> m_level;
    rx::Disposable m_showSubscription;
};

}  // namespace delve
