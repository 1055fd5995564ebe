#include "state/save/SaveLoad.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "core/localisation/LocalizationService.h"
#include "platform/app/Files.h"
#include "platform/app/IoError.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/NativeDialogs.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/record/PlayerDataLoader.h"
#include "state/record/RecordEnvironment.h"
#include "core/files/Encryptor.h"
#include "core/files/PersistentDataPath.h"
#include "state/time/ServerTimeService.h"

namespace delve {
namespace {

// The dialog's texts when the texts table has none yet (a write can fail during the start-up
// load, before the texts are parsed).
constexpr const char* kDiskFullTitle = "Not enough storage";
constexpr const char* kDiskFullBody =
    "Your progress could not be saved because the storage of your device is full. Please free "
    "up some space; the game keeps trying on every save.";
constexpr const char* kDiskFullButton = "OK";

// "/saveGame.idl" -> "/saveGame.unreadable-<ticks>.idl", with "-2", "-3"... when that is taken.
std::string AsideName(std::string_view fileName, std::int64_t ticks, int attempt) {
    std::string stem(fileName);
    std::string extension;
    if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos && dot > 0) {
        extension = stem.substr(dot);
        stem.resize(dot);
    }
    std::string name = stem + ".unreadable-" + std::to_string(ticks);
    if (attempt > 1) name += "-" + std::to_string(attempt);
    return name + extension;
}

}  // namespace

SaveLoad& SaveLoad::Instance() {
    static SaveLoad instance;
    return instance;
}

SaveLoad::SaveLoad(app::FileWriter& writer) : m_writer(writer) {}

SaveLoad::~SaveLoad() = default;

std::string SaveLoad::PathOf(std::string_view fileName) {
    return PersistentDataPath::Get() + std::string(fileName);
}

io::Json SaveLoad::DataToJSON(const BaseData& baseData) const {
    io::Json json = io::Json::Object();
    PlayerDataLoader::Instance().FillJson(json, baseData);
    return json;
}

void SaveLoad::Save(BaseData& baseData, std::string_view reason, Saved saved) {
    io::Json json = DataToJSON(baseData);
    const std::int64_t now = ServerTimeService::NowTicks();
    // Set keeps each key in its place in the document.
    json.Set("AppVersion", io::Json::String(RecordEnvironment::AppVersion()));
    json.Set("LastSaved", io::Json::Integer(now));
    json.Set("LastSavedBy", io::Json::String(std::string(reason)));
    std::string document;
    document.reserve(m_documentLength + m_documentLength / 8);
    json.WriteTo(document);
    m_documentLength = document.size();
    std::string cipherText = Encryptor::Encrypt(document);
    baseData.LastSaved = now;
    baseData.LastSavedBy = std::string(reason);
    WriteEnciphered(SAVE_FILE, std::move(cipherText), std::move(saved));
    if (m_afterSave) m_afterSave();
}

void SaveLoad::SaveBackup(const BaseData& baseData, Saved saved) {
    WriteEnciphered(BAK_FILE, Encryptor::Encrypt(DataToJSON(baseData).Write()), std::move(saved));
}

void SaveLoad::WriteEnciphered(std::string_view fileName, std::string cipherText, Saved saved) {
    m_writer.Write(PathOf(fileName), std::move(cipherText),
                   [this, alive = std::weak_ptr<bool>(m_alive), name = std::string(fileName),
                    saved = std::move(saved)](const app::FileWriter::Outcome& outcome) {
                       if (alive.expired()) return;
                       // A save that was replaced shares the outcome of the one that replaced
                       // it, whose own completion reports a failure.
                       if (!outcome.written && !outcome.superseded) WriteFailed(name, outcome);
                       if (saved) saved(outcome);
                   });
}

void SaveLoad::WriteFailed(std::string_view fileName, const app::FileWriter::Outcome& outcome) {
    const std::string reason = "Could not write " + std::string(fileName) + ": " + outcome.error;
    io::Log::Error(reason);
    NoteWriteFailure(reason);
    if (outcome.inputOutput) ShowDiskFullDialog();
}

void SaveLoad::WaitForEarlierWrites() {
    // A write always ends, with success or an error: a slow disk is waited for, since reading
    // the file before the last save reached it would load older progress.
    bool logged = false;
    while (!m_writer.Flush()) {
        if (!logged) io::Log::Warning("The load waits for earlier saves to reach the disk");
        logged = true;
    }
}

void SaveLoad::Load(PlayerData& data) {
    WaitForEarlierWrites();
    DeleteLeftoverTemporaryFiles();
    LoadFile(data, SAVE_FILE, true, [this](PlayerData& d) { LoadBackup(d); });
}

void SaveLoad::DeleteLeftoverTemporaryFiles() const {
    // A process killed during a write leaves its temporary file behind; the file it was meant to
    // replace is whole either way. The writer has nothing under way (WaitForEarlierWrites) and
    // nothing else writes into the data folder while it loads.
    const std::string folder = PersistentDataPath::Get();
    try {
        const std::vector<std::string> deleted = app::Files::DeleteLeftoverTemporaries(folder);
        if (!deleted.empty()) {
            io::Log::Warning("Deleted " + std::to_string(deleted.size()) +
                             " temporary files left by interrupted writes");
        }
    } catch (const app::IoError& e) {
        if (!e.IsMissing()) {
            io::Log::Warning(std::string("Could not look for temporary files left by interrupted "
                                         "writes: ") +
                             e.what());
        }
    }
}

void SaveLoad::LoadFile(PlayerData& data, std::string_view fileName, bool shouldSaveBackup,
                        const LoadDefault& funcLoadDefault) {
    if (!app::Files::Exists(PathOf(fileName))) {
        funcLoadDefault(data);
        return;
    }
    try {
        JSONToData(LoadToJSON(fileName), data);
    } catch (const std::exception& e) {
        io::Log::Warning("Could not load " + std::string(fileName) + ": " + e.what());
        funcLoadDefault(data);
        return;
    }
    if (!shouldSaveBackup) return;
    // The record loaded; a backup that cannot be made or written does not undo that (a write
    // that fails is reported by its completion).
    try {
        SaveBackup(data);
    } catch (const std::exception& e) {
        const std::string reason =
            "Could not write the backup of " + std::string(fileName) + ": " + e.what();
        io::Log::Error(reason);
        NoteWriteFailure(reason);
    }
}

void SaveLoad::LoadBackup(PlayerData& data) {
    LoadFile(data, BAK_FILE, false, [this](PlayerData& d) {
        KeepUnreadableFilesAside();
        CreateNewData(d);
    });
}

void SaveLoad::CreateNewData(PlayerData& data) {
    NewGame::Fill(data, ServerTimeService::NowTicks());
    Save(data, kInitialReason);
}

io::Json SaveLoad::LoadToJSON(std::string_view fileName) const {
    const std::string cipherText = app::Files::Read(PathOf(fileName));
    const std::string plainText = Encryptor::Decrypt(cipherText);
    if (plainText.find("PlayerId") == std::string::npos) {
        TrackLoadingError(cipherText.size(), plainText.size());
        throw std::runtime_error(std::string(kNoPlayerIdMessage));
    }
    io::JsonParseResult parsed = io::ParseJson(plainText);
    if (!parsed.ok) throw std::runtime_error("the save is not JSON (" + parsed.error + ")");
    return std::move(parsed.value);
}

void SaveLoad::JSONToData(const io::Json& json, PlayerData& data) const {
    const auto result = PlayerDataLoader::Instance().ReadJson(json, data);
    // The load falls back to the backup or a new game on this error (LoadFile catches it).
    if (!result.ok) throw std::runtime_error(result.error);
}

void SaveLoad::NoteWriteFailure(const std::string& reason) {
    if (!m_writeFailure) m_writeFailure = reason;
}

void SaveLoad::TrackLoadingError(std::size_t encryptedLength, std::size_t decryptedLength) const {
    if (!m_analytics) return;
    m_analytics("load_failure", {{"encrypted_length", std::to_string(encryptedLength)},
                                 {"decrypted_length", std::to_string(decryptedLength)}});
}

void SaveLoad::KeepUnreadableFilesAside() const {
    // Reached only when neither file could be read: any that exists is damaged, and the new game
    // is about to be written over the save file. Keep both for a later rescue.
    const std::int64_t ticks = ServerTimeService::NowTicks();
    for (const std::string_view fileName : {SAVE_FILE, BAK_FILE}) {
        const std::string path = PathOf(fileName);
        if (!app::Files::Exists(path)) continue;
        std::string target;
        for (int attempt = 1; attempt < 100; ++attempt) {
            target = PathOf(AsideName(fileName, ticks, attempt));
            if (!app::Files::Exists(target)) break;
        }
        std::error_code error;
        std::filesystem::rename(path, target, error);
        if (error) {
            io::Log::Error("Could not keep the unreadable " + std::string(fileName) +
                           " aside: " + error.message());
        } else {
            io::Log::Warning("Kept the unreadable " + std::string(fileName) + " aside as " +
                             std::filesystem::path(target).filename().string());
        }
    }
}

void SaveLoad::DebugResetData(PlayerData& data) {
    if (m_reset) m_reset();
    CreateNewData(data);
}

void SaveLoad::ShowDiskFullDialog() {
    const LocalizationService& texts = LocalizationService::Instance();
    sdk::NativeDialogs::Current().ShowMessage(texts.TextOr("DiskFull.Title", kDiskFullTitle),
                                              texts.TextOr("DiskFull.Body", kDiskFullBody),
                                              texts.TextOr("DiskFull.Button", kDiskFullButton), {});
}

}  // namespace delve
