#pragma once
// The save file and its backup. A save turns the whole player record into its save document,
// stamps it with the app's version, the time and the save reason, enciphers it and writes
// "/saveGame.idl" under the data folder. The start-up load reads the save file, else the backup
// "/saveGameBak.idl", else starts a new game; a save file that loads is copied to the backup as
// it was loaded, so the backup always holds the last save that could be read.
//
// Nothing a player earns may be lost to a crash, a full disk or a damaged file:
// - the game thread makes the document and its cipher text and hands them to the file writer,
//   which writes a temporary file, syncs it and renames it over the old one, so an interrupted
//   write leaves the previous file whole; a newer save replaces one still waiting, so a kill
//   leaves the last save written or the one before it;
// - the record's LastSaved and LastSavedBy take a save's values when it is handed over, so the
//   record carries them even when the write fails;
// - a save file that loaded stays loaded when writing its backup fails;
// - the start-up load waits until the writer has written everything handed to it, so that it
//   reads what was saved last;
// - when neither file can be read, both are kept aside under new names
//   ("/saveGame.unreadable-<ticks>.idl", ...) before the new game is written.
// A write that fails is logged and kept as WriteFailure; one that fails for lack of space or
// permission also shows the disk-full dialog; the game goes on with the record in memory and the
// next save writes the whole record again. Analytics hears of a save file without "PlayerId" with
// the lengths of its texts only, never their contents.
//
// Main thread only; the load's reads are synchronous and whole-file, the writes are the file
// writer's.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/app/FileWriter.h"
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
    // Hears what became of a save or backup once the writer is done with it (on the main thread,
    // after the service's own handling of a failure). `written` is also true when a newer save
    // replaced this one and was written.
    using Saved = std::function<void(const app::FileWriter::Outcome&)>;

    // The process's service.
    static SaveLoad& Instance();

    // A service whose files go through `writer`.
    explicit SaveLoad(app::FileWriter& writer = app::FileWriter::Instance());
    ~SaveLoad();
    SaveLoad(const SaveLoad&) = delete;
    SaveLoad& operator=(const SaveLoad&) = delete;

    // Makes the record's save document, stamped with the app's version, the server time and the
    // save reason, enciphers it and hands it to the writer for the save file; the record's
    // LastSaved and LastSavedBy take the save's values. A cipher error (no key) is raised before
    // anything changes. A write that fails is logged and kept as WriteFailure, and an
    // input/output error shows the disk-full dialog. `saved` then hears the outcome.
    void Save(BaseData& baseData, std::string_view reason, Saved saved = {});
    // The record's save document, as the save, the backup and the cloud upload write it.
    [[nodiscard]] io::Json DataToJSON(const BaseData& baseData) const;

    // The start-up load: first the writes handed over earlier are waited for (a restart reads
    // what the game saved just before it), then the temporary files that interrupted writes
    // left in the data folder are deleted, then the save file is read, else the backup, else a
    // new game.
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
    // Hands the record's document, unstamped, to the writer for the backup; its failures are
    // handled as a save's.
    void SaveBackup(const BaseData& baseData, Saved saved = {});

    // The game reset's data part: the reset hook (custom level, social login), then a new game.
    void DebugResetData(PlayerData& data);

    // The reason of the first write of the save file or its backup that failed since the
    // service was made, one line; nothing while every write has succeeded (as far as the
    // completions delivered so far tell). A run that ends with one cannot claim that the
    // player's progress is on disk.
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
    void WriteEnciphered(std::string_view fileName, std::string cipherText, Saved saved);
    void WriteFailed(std::string_view fileName, const app::FileWriter::Outcome& outcome);
    void WaitForEarlierWrites();
    void TrackLoadingError(std::size_t encryptedLength, std::size_t decryptedLength) const;
    void KeepUnreadableFilesAside() const;
    void DeleteLeftoverTemporaryFiles() const;
    void NoteWriteFailure(const std::string& reason);

    app::FileWriter& m_writer;
    // Completions of a service that is gone do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    AnalyticsHook m_analytics;
    Hook m_afterSave;
    Hook m_reset;
    std::optional<std::string> m_writeFailure;
    // The length of the last document written: the next is about as long, and its text is
    // reserved at once instead of regrown.
    std::size_t m_documentLength = 0;
};

}  // namespace delve
