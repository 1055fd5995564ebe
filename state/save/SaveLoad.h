#pragma once
// The save file and its backup. A save turns the whole player record into its save document,
// stamps it with the app's version, the time and the save reason, enciphers it and writes
// "/saveGame.idl" under the data folder. The start-up load reads the save file, else the backup
// "/saveGameBak.idl", else starts a new game; a save file that loads is copied to the backup as
// it was loaded, so the backup always holds the last save that could be read.
//
// Nothing a player earns may be lost to a crash, a full disk or a damaged file:
// - every write goes to a temporary file that is synced and renamed over the old one, so an
//   interrupted write leaves the previous file whole;
// - the record's LastSaved and LastSavedBy change only once the save file was written;
// - a save file that loaded stays loaded when writing its backup fails;
// - when neither file can be read, both are kept aside under new names
//   ("/saveGame.unreadable-<ticks>.idl", ...) before the new game is written.
// A write that fails for lack of space or permission shows the disk-full dialog and the game goes
// on with the record in memory. Analytics hears of a save file without "PlayerId" with the
// lengths of its texts only, never their contents.
//
// Main thread only; reads and writes are synchronous and whole-file.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/io/Json.h"

namespace delve {

class BaseData;
class PlayerData;

class SaveLoad {
public:
    static constexpr std::string_view SAVE_FILE = "/saveGame.idl";
    static constexpr std::string_view BAK_FILE = "/saveGameBak.idl";
    // The reason of a new game's first save.
    static constexpr std::string_view kInitialReason = "Initial";
    // The message of a save whose text has no player id; it never leaves the load.
    static constexpr std::string_view kNoPlayerIdMessage = "Could not find PlayerId in save file";

    using LoadDefault = std::function<void(PlayerData&)>;
    // An analytics event: its name and its parameters.
    using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;
    using AnalyticsHook = std::function<void(const std::string& event, const AnalyticsParameters&)>;
    using Hook = std::function<void()>;

    // The process's service.
    static SaveLoad& Instance();

    SaveLoad() = default;
    SaveLoad(const SaveLoad&) = delete;
    SaveLoad& operator=(const SaveLoad&) = delete;

    // Writes the record to the save file with the save reason. An input/output error shows the
    // disk-full dialog and returns false; any other error (no cipher key) is raised. The record's
    // LastSaved and LastSavedBy take the save's values only when the file was written.
    bool Save(BaseData& baseData, std::string_view reason);
    // The record's save document, as the save, the backup and the cloud upload write it.
    [[nodiscard]] io::Json DataToJSON(const BaseData& baseData) const;

    // The start-up load: first the temporary files that interrupted writes left in the data
    // folder are deleted, then the save file is read, else the backup, else a new game.
    void Load(PlayerData& data);
    // Loads a file into the record; when the file is missing or cannot be read, `funcLoadDefault`
    // runs instead. A file that loads is copied to the backup when `shouldSaveBackup`.
    void LoadFile(PlayerData& data, std::string_view fileName, bool shouldSaveBackup,
                  const LoadDefault& funcLoadDefault);
    // The backup, else a new game (after keeping the unreadable files aside).
    void LoadBackup(PlayerData& data);
    // A new game, saved at once with the reason "Initial".
    void CreateNewData(PlayerData& data);
    // The deciphered and parsed document of a file. Raises an error for a file that cannot be
    // read, deciphered or parsed, or whose text has no "PlayerId".
    [[nodiscard]] io::Json LoadToJSON(std::string_view fileName) const;
    // Fills the record from a document; raises an error for one without a "PlayerId" text.
    void JSONToData(const io::Json& json, PlayerData& data) const;
    // Writes the record's document, unstamped, to the backup. An input/output error shows the
    // disk-full dialog and returns false; any other error is raised.
    bool SaveBackup(const BaseData& baseData);

    // The game reset's data part: the reset hook (custom level, social login), then a new game.
    void DebugResetData(PlayerData& data);

    // The reason of the first write of the save file or its backup that failed since the
    // service was made, one line; nothing while every write has succeeded. A run that ends with
    // one cannot claim that the player's progress is on disk.
    [[nodiscard]] const std::optional<std::string>& WriteFailure() const { return m_writeFailure; }

    // The disk-full dialog of every local file writer; returns at once, its button only closes it.
    static void ShowDiskFullDialog();

    // Where the "load_failure" event goes (the analytics service sets it; empty: nowhere).
    void SetAnalyticsHook(AnalyticsHook hook) { m_analytics = std::move(hook); }
    // Runs after every save, also a failed one (the social client writes its friend cache).
    void SetAfterSaveHook(Hook hook) { m_afterSave = std::move(hook); }
    // Runs first in DebugResetData (the custom level file is deleted, the social login reset).
    void SetResetHook(Hook hook) { m_reset = std::move(hook); }

    // The full path of a local file name ("/saveGame.idl").
    [[nodiscard]] static std::string PathOf(std::string_view fileName);

private:
    bool WriteEnciphered(std::string_view fileName, const std::string& plainText);
    void TrackLoadingError(std::size_t encryptedLength, std::size_t decryptedLength) const;
    void KeepUnreadableFilesAside() const;
    void DeleteLeftoverTemporaryFiles() const;
    void NoteWriteFailure(const std::string& reason);

    AnalyticsHook m_analytics;
    Hook m_afterSave;
    Hook m_reset;
    std::optional<std::string> m_writeFailure;
    // The length of the last document written: the next is about as long, and its text is
    // reserved at once instead of regrown.
    std::size_t m_documentLength = 0;
};

}  // namespace delve
