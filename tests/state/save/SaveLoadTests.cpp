/*
 * Runs SaveLoad against real files in a temporary folder and checks what is on disk, in the record
 * and in the dialogs afterwards. A save is stamped, encrypted and handed to a FileWriter, whose
 * completion tells whether it was written; a load tries the save file, then the backup, then
 * starts a new game, and renews the backup after reading the save file. The fixture's helpers
 * flush the shared writer after each of these, since files and outcomes may be looked at only
 * then. Failures are injected through one process-wide hook in Files, which stays in force until
 * it is replaced or cleared.
 */
#include "state/save/SaveLoad.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/config/StringCache.h"
#include "core/localisation/LocalizationService.h"
#include "platform/app/Application.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/engine/Engine.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "core/files/Encryptor.h"
#include "core/files/RijndaelEncryptor.h"
#include "state/time/ServerTimeService.h"
#include "tests/core/config/TestProduct.h"
#include "tests/state/record/PlayerDataTesting.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

using app::Files;
using sdk::NativeDialogsLocal;

// A save service over a fresh data folder, with the dialogs and analytics it reaches recorded.
class SaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
        previousDialogs = sdk::NativeDialogs::SetCurrent(&dialogs);
        saveLoad.SetAnalyticsHook(
            [this](const std::string& event, const SaveLoad::AnalyticsParameters& p) {
                events.push_back({event, p});
            });
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT may leave its hook behind, where it would fail the
        // writes of the tests after it.
        Files::SetFailureHook(nullptr);
        sdk::NativeDialogs::SetCurrent(previousDialogs);
    }

    // A played game: a new identity and `gems` as its mark.
    void MakeRecord(PlayerData& data, int gems) {
        NewGame::Fill(data, ServerTimeService::NowTicks());
        data.Gems.Value(gems);
        data.Coins.Value(BigDouble::create(1.5, 40));
    }
    // Saves and waits for the file writer: true when the save is on disk.
    static bool Saved(SaveLoad& service, BaseData& data, std::string_view reason) {
        // Keeps "no completion came" (empty) apart from "the write failed" (false); the first is a
        // test failure of its own.
        std::optional<bool> written;
        service.Save(data, reason,
                     [&written](const app::FileWriter::Outcome& o) { written = o.written; });
        // The completion writes into a local variable, so it has to be delivered before this
        // function returns.
        EXPECT_TRUE(app::FileWriter::Instance().Flush());
        EXPECT_TRUE(written.has_value()) << "the save was not completed";
        return written.value_or(false);
    }
    bool SavedBackup(const BaseData& data) {
        std::optional<bool> written;
        saveLoad.SaveBackup(data,
                            [&written](const app::FileWriter::Outcome& o) { written = o.written; });
        EXPECT_TRUE(app::FileWriter::Instance().Flush());
        return written.value_or(false);
    }
    // Waits for the file writer and delivers its completions (a load's backup, say).
    static void WaitForWrites() { EXPECT_TRUE(app::FileWriter::Instance().Flush()); }
    // The start-up load, and the writes it handed over.
    static void Load(SaveLoad& service, PlayerData& data) {
        // Load may hand over a write of its own, the backup or a new game's first save, so the
        // files are settled only after the wait.
        service.Load(data);
        WaitForWrites();
    }
    void Load(PlayerData& data) { Load(saveLoad, data); }
    static std::string Path(std::string_view name) { return SaveLoad::PathOf(name); }
    static std::string Raw(std::string_view name) { return Files::Read(Path(name)); }
    static void WriteRaw(std::string_view name, const std::string& text) {
        Files::WriteAtomic(Path(name), text);
    }
    // Reads the file without going through SaveLoad, so a mistake shared by its saving and loading
    // would still show here.
    static io::Json Document(std::string_view name) {
        return io::ParseJson(Encryptor::Decrypt(Raw(name))).value;
    }
    // Fails the chosen step of every atomic write whose path ends with `suffix`.
    static void FailWrites(Files::WriteStep failing, int error, std::string suffix = "") {
        // Captures by value because the hook outlives this call. The path is that of the file
        // being replaced, not of its temporary file: "saveGame.idl" matches the save but not
        // "saveGameBak.idl", and the empty default suffix matches every path.
        Files::SetFailureHook([=](Files::WriteStep step, const std::string& path) {
            return step == failing && path.ends_with(suffix) ? error : 0;
        });
    }
    [[nodiscard]] std::vector<std::string> FolderEntries() const {
        return Files::List(folder.Path().string());
    }
    [[nodiscard]] std::size_t DiskFullDialogs() const {
        std::size_t count = 0;
        for (const auto& d : dialogs.Dialogs()) {
            // A dialog with an empty title, message or button does not count, so the tests also
            // notice texts that are missing.
            if (d.kind == NativeDialogsLocal::Kind::Message && !d.title.empty() &&
                !d.message.empty() && !d.button.empty()) {
                ++count;
            }
        }
        return count;
    }

    struct Event {
        std::string name;
        SaveLoad::AnalyticsParameters parameters;
    };

    // Members are destroyed in reverse order, so the engine with its clock outlives the service
    // and the recorders declared after it.
    engine::Engine engine;
    testing::ScopedProduct product;
    // The version saves are stamped with. Tests give their records other versions, such as
    // "1.0.0", to tell the stamp from the record's own value.
    testing::FixedEnvironment environment{638'000'000'000'000'000, "2.3.4"};
    testing::TempFolder folder;
    NativeDialogsLocal dialogs;
    sdk::NativeDialogs* previousDialogs = nullptr;
    io::LogCapture log;
    SaveLoad saveLoad;
    std::vector<Event> events;
};

TEST_F(SaveLoadTest, ASaveStampsTheDocumentAndTheRecordKeepsItsOwnVersion) {
    PlayerData data;
    MakeRecord(data, 111);
    data.AppVersion = "1.0.0";
    // Moves the clock away from the time the record was filled, so LastSaved can match only if the
    // save stamped it.
    engine.headlessClock()->Advance(42.0);
    const std::int64_t now = ServerTimeService::NowTicks();

    ASSERT_TRUE(Saved(saveLoad, data, "booster_bought_Hammer"));

    const io::Json saved = Document(SaveLoad::SAVE_FILE);
    EXPECT_EQ(saved.Find("AppVersion")->Text(), "2.3.4");
    EXPECT_EQ(saved.Find("LastSaved")->IntegerValue(), now);
    EXPECT_EQ(saved.Find("LastSavedBy")->Text(), "booster_bought_Hammer");
    EXPECT_EQ(saved.Find("Gems")->IntegerValue(), 111);
    // The stamped keys stay where the document has them.
    const io::Json plain = saveLoad.DataToJSON(data);
    // An ASSERT, because the loop indexes both documents by the same position. Comparing key by
    // key shows that stamping replaces values in place and appends nothing.
    ASSERT_EQ(saved.Members().size(), plain.Members().size());
    for (std::size_t i = 0; i < plain.Members().size(); ++i) {
        EXPECT_EQ(saved.Members()[i].key, plain.Members()[i].key) << i;
    }
    EXPECT_EQ(data.LastSaved, now);
    EXPECT_EQ(data.LastSavedBy, "booster_bought_Hammer");
    // The document says "2.3.4" while the record still says "1.0.0": the version goes into the
    // document only, whereas the time and the reason go into both.
    EXPECT_EQ(data.AppVersion, "1.0.0");
    // Saving leaves the backup alone; it is a load that writes it.
    EXPECT_FALSE(Files::Exists(Path(SaveLoad::BAK_FILE)));
}

// The start-up load tries the save file, then the backup, then a new game.
TEST_F(SaveLoadTest, LoadOrderIsSaveFileThenBackupThenNewGame) {
    // Ways in which a file can be unusable, from absent through undecodable text and a foreign key
    // to a proper document without an identity. The load has to treat them alike and move on to
    // the next source.
    enum class File { Good, Missing, Damaged, OtherKey, NoPlayerId, NotJson };
    enum class From { Save, Backup, NewGame };
    struct Case {
        File save;
        File backup;
        From expected;
    };
    const Case cases[] = {
        {File::Good, File::Good, From::Save},
        {File::Good, File::Missing, From::Save},
        {File::Missing, File::Good, From::Backup},
        {File::Damaged, File::Good, From::Backup},
        {File::OtherKey, File::Good, From::Backup},
        {File::NoPlayerId, File::Good, From::Backup},
        {File::NotJson, File::Good, From::Backup},
        {File::Missing, File::Missing, From::NewGame},
        {File::Damaged, File::Missing, From::NewGame},
        {File::Missing, File::Damaged, From::NewGame},
        {File::Damaged, File::OtherKey, From::NewGame},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(index++));
        // Files left by the case before would otherwise count as a good save or backup.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        PlayerData good;
        MakeRecord(good, 111);
        const std::string goodId = *good.PlayerId;
        const std::string goodText = Encryptor::Encrypt(saveLoad.DataToJSON(good).Write());
        auto write = [&](std::string_view name, File kind, int gems) {
            // Both files carry the same PlayerId but different gems, 111 in the save and 222 in
            // the backup. The gems then tell which file was loaded, and the PlayerId tells a
            // loaded game from a new one.
            good.Gems.Value(gems);
            const std::string document = saveLoad.DataToJSON(good).Write();
            switch (kind) {
                case File::Good:
                    WriteRaw(name, Encryptor::Encrypt(document));
                    break;
                case File::Missing:
                    break;
                case File::Damaged:
                    WriteRaw(name, "not even Base64!");
                    break;
                case File::OtherKey:
                    WriteRaw(
                        name,
                        RijndaelEncryptor("ZYXWVUTSRQPONMLKJIHGFEDCBA987654").Encrypt(document));
                    break;
                case File::NoPlayerId:
                    // Decrypts and parses well; only the missing PlayerId disqualifies it.
                    WriteRaw(name, Encryptor::Encrypt(R"({"Gems":5})"));
                    break;
                case File::NotJson:
                    // Encrypted with the right key and containing an id, but cut off after the
                    // comma, so it is the parser that has to refuse it.
                    WriteRaw(name, Encryptor::Encrypt(R"({"PlayerId":"x",)"));
                    break;
            }
        };
        write(SaveLoad::SAVE_FILE, c.save, 111);
        write(SaveLoad::BAK_FILE, c.backup, 222);
        const std::optional<std::string> backupBefore =
            Files::ReadIfExists(Path(SaveLoad::BAK_FILE));

        PlayerData data;
        Load(data);

        switch (c.expected) {
            // With both files good the backup goes from 222 to 111, which shows that it is
            // replaced and not merely created when absent.
            case From::Save:
                EXPECT_EQ(data.Gems.Value(), 111);
                EXPECT_EQ(*data.PlayerId, goodId);
                // The backup now holds the record as loaded.
                EXPECT_EQ(Document(SaveLoad::BAK_FILE).Find("Gems")->IntegerValue(), 111);
                break;
            case From::Backup:
                EXPECT_EQ(data.Gems.Value(), 222);
                EXPECT_EQ(*data.PlayerId, goodId);
                EXPECT_EQ(Files::ReadIfExists(Path(SaveLoad::BAK_FILE)),
                          backupBefore);  // not rewritten
                break;
            case From::NewGame:
                // value_or turns a missing id into goodId, so a new game without an id fails the
                // check instead of dereferencing an empty optional.
                EXPECT_NE(data.PlayerId.value_or(goodId), goodId);
                EXPECT_EQ(data.LastSavedBy, "Initial");
                EXPECT_EQ(Document(SaveLoad::SAVE_FILE).Find("LastSavedBy")->Text(), "Initial");
                EXPECT_EQ(Document(SaveLoad::SAVE_FILE).Find("PlayerId")->Text(), *data.PlayerId);
                // Holds for an unreadable backup too: that one is moved to another name before the
                // new game is saved.
                EXPECT_FALSE(Files::Exists(Path(SaveLoad::BAK_FILE)));
                break;
        }
        if (c.expected != From::NewGame && c.save != File::Missing && c.save != File::Good) {
            // A damaged save file keeps its content until the next save replaces it.
            EXPECT_TRUE(Files::Exists(Path(SaveLoad::SAVE_FILE)));
        }
        (void)goodText;
    }
}

TEST_F(SaveLoadTest, ASuccessfulLoadWritesTheBackupAsLoadedWithoutNewStamps) {
    PlayerData first;
    MakeRecord(first, 111);
    first.AppVersion = "0.9.0";
    ASSERT_TRUE(Saved(saveLoad, first, "gambling_clicked"));
    const io::Json saved = Document(SaveLoad::SAVE_FILE);
    // Both the environment's time and the server clock move on, so a backup that took a new stamp
    // would differ from the save.
    environment.SetNow(environment.Now() + 1);
    engine.headlessClock()->Advance(3600.0);

    PlayerData data;
    Load(data);
    const io::Json backup = Document(SaveLoad::BAK_FILE);
    EXPECT_EQ(backup.Find("LastSavedBy")->Text(), "gambling_clicked");
    EXPECT_EQ(backup.Find("LastSaved")->IntegerValue(), saved.Find("LastSaved")->IntegerValue());
    EXPECT_EQ(backup.Find("AppVersion")->Text(), "2.3.4");  // the version the save was stamped with
    // Compares whole documents: nothing may differ between the backup and the record just loaded,
    // not only the three stamped keys.
    EXPECT_EQ(backup, saveLoad.DataToJSON(data));
}

TEST_F(SaveLoadTest, NoFilesStartANewGameSavedAsInitialWithoutBackup) {
    PlayerData data;
    Load(data);
    ASSERT_TRUE(data.PlayerId.has_value());
    EXPECT_EQ(data.PlayerId->size(), 36u);
    EXPECT_EQ(data.LastSavedBy, "Initial");
    EXPECT_EQ(data.SessionNumber.Value(), -1);
    // A new game is saved at once, but there is no backup until a later start-up has loaded that
    // save.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"saveGame.idl"});
    // Absent files are an ordinary first start, so no load failure is reported.
    EXPECT_TRUE(events.empty());
}

TEST_F(SaveLoadTest, ASaveWithoutPlayerIdIsReportedByLengthsOnly) {
    // The name stands for player data that must not reach the log or the analytics; the checks
    // below search for it.
    const std::string secret = R"({"Gems":999,"DisplayName":"Secret Name"})";
    const std::string cipher = Encryptor::Encrypt(secret);
    WriteRaw(SaveLoad::SAVE_FILE, cipher);
    PlayerData backup;
    MakeRecord(backup, 222);
    // Writes the backup directly. Going through a load would first need a readable save file.
    ASSERT_TRUE(SavedBackup(backup));
    const std::string backupBytes = Raw(SaveLoad::BAK_FILE);

    PlayerData data;
    Load(data);
    EXPECT_EQ(data.Gems.Value(), 222);
    EXPECT_EQ(Raw(SaveLoad::BAK_FILE), backupBytes);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "load_failure");
    // The encrypted length is that of the text in the file, the decrypted one that of the plain
    // document, so the two differ although they describe the same save.
    const SaveLoad::AnalyticsParameters expected = {
        {"encrypted_length", std::to_string(cipher.size())},
        {"decrypted_length", std::to_string(secret.size())}};
    EXPECT_EQ(events[0].parameters, expected);
    EXPECT_TRUE(log.Contains("Could not find PlayerId in save file"));
    EXPECT_FALSE(log.Contains("Secret Name"));
}

TEST_F(SaveLoadTest, AnInterruptedWriteLeavesThePreviousSaveWhole) {
    struct Case {
        Files::WriteStep step;
        int error;
    };
    // Covers the steps up to the rename, where a failure still leaves the old file in place. The
    // folder's sync is not in the list because it comes after the rename, when the new save
    // already has the name.
    const Case cases[] = {
        {Files::WriteStep::Open, EACCES},  {Files::WriteStep::Write, ENOSPC},
        {Files::WriteStep::Sync, EIO},     {Files::WriteStep::Close, EDQUOT},
        {Files::WriteStep::Rename, EROFS},
    };
    PlayerData data;
    MakeRecord(data, 111);
    ASSERT_TRUE(Saved(saveLoad, data, "first"));
    const std::string before = Raw(SaveLoad::SAVE_FILE);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        const std::size_t dialogsBefore = DiskFullDialogs();
        // Gives every round its own time, so the LastSaved check cannot pass on the stamp of the
        // round before.
        engine.headlessClock()->Advance(5.0);
        // 999 must not reach the file: the load at the end of the round has to find 111.
        data.Gems.Value(999);
        FailWrites(c.step, c.error);
        EXPECT_FALSE(Saved(saveLoad, data, "second"));
        Files::SetFailureHook(nullptr);

        EXPECT_EQ(Raw(SaveLoad::SAVE_FILE), before);
        // One failed save shows one dialog; counting from the value before the round keeps the
        // rounds independent.
        EXPECT_EQ(DiskFullDialogs(), dialogsBefore + 1);
        // The record carries the save it handed over, written or not.
        EXPECT_EQ(data.LastSaved, ServerTimeService::NowTicks());
        EXPECT_EQ(data.LastSavedBy, "second");
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"saveGame.idl"});  // no temporary left
        PlayerData loaded;
        Load(loaded);
        EXPECT_EQ(loaded.Gems.Value(), 111);
        // The load above wrote a backup, which would break the next round's check that the save
        // file is alone in the folder.
        std::filesystem::remove(Path(SaveLoad::BAK_FILE));
    }
}

TEST_F(SaveLoadTest, TheDiskFullDialogUsesTheTextsOrEnglishWhenThereAreNone) {
    testing::TempFolder resources;  // no shipped texts
    // An empty root leaves the cached table below as the only source of texts.
    engine.Resources().SetRoot(resources.Path());
    StringCache::Instance().Clear();
    // A tab-separated table whose first row names the language column; each further row is a key
    // and its text.
    StringCache::Instance().Cache("texts",
                                  "Key\tEnglish\nDiskFull.Title\tFull!\nDiskFull.Body\tNo room.\n"
                                  "DiskFull.Button\tClose\n");
    LocalizationService::Instance().ParseLocalization();
    SaveLoad::ShowDiskFullDialog();
    // Before the texts are parsed (the start-up load) the dialog still says something.
    StringCache::Instance().Clear();
    // With an empty cache and an empty root the parse yields no texts, which brings out the
    // built-in English ones.
    LocalizationService::Instance().ParseLocalization();
    SaveLoad::ShowDiskFullDialog();

    ASSERT_EQ(dialogs.Dialogs().size(), 2u);
    const auto& fromTable = dialogs.Dialogs()[0];
    EXPECT_EQ(fromTable.kind, NativeDialogsLocal::Kind::Message);
    EXPECT_EQ(fromTable.title, "Full!");
    EXPECT_EQ(fromTable.message, "No room.");
    EXPECT_EQ(fromTable.button, "Close");
    const auto& builtIn = dialogs.Dialogs()[1];
    EXPECT_EQ(builtIn.title, "Not enough storage");
    EXPECT_FALSE(builtIn.message.empty());
    EXPECT_EQ(builtIn.button, "OK");
    EXPECT_TRUE(dialogs.Respond(0, NativeDialogsLocal::Answer::Button));  // it only closes
    EXPECT_TRUE(dialogs.Respond(1, NativeDialogsLocal::Answer::Button));
}

TEST_F(SaveLoadTest, AGoodLoadStaysLoadedWhenItsBackupCannotBeWritten) {
    PlayerData saved;
    MakeRecord(saved, 111);
    ASSERT_TRUE(Saved(saveLoad, saved, "first"));
    PlayerData older;
    MakeRecord(older, 222);
    // An older backup with 222 gems: both a load from the wrong file and a damaged backup would
    // show.
    ASSERT_TRUE(SavedBackup(older));
    const std::string backupBytes = Raw(SaveLoad::BAK_FILE);

    {  // the disk is full
        // Only the backup's writes fail. This hook stays set after the block and is replaced by
        // the next one.
        FailWrites(Files::WriteStep::Write, ENOSPC, "saveGameBak.idl");
        PlayerData data;
        Load(data);
        EXPECT_EQ(data.Gems.Value(), 111);
        EXPECT_EQ(*data.PlayerId, *saved.PlayerId);
        // The player is told about the full disk although the load itself succeeded.
        EXPECT_EQ(DiskFullDialogs(), 1u);
        EXPECT_EQ(Raw(SaveLoad::BAK_FILE), backupBytes);
    }
    {  // an error that is no input/output error
        Files::SetFailureHook([](Files::WriteStep step, const std::string& path) -> int {
            if (step == Files::WriteStep::Write && path.ends_with("saveGameBak.idl")) {
                // Thrown out of a write instead of reported as an errno value. It must end up in
                // the log and not come out of Load.
                throw std::runtime_error("out of something");
            }
            return 0;
        });
        PlayerData data;
        Load(data);
        EXPECT_EQ(data.Gems.Value(), 111);
        EXPECT_EQ(*data.PlayerId, *saved.PlayerId);
        EXPECT_TRUE(log.Contains("out of something"));
    }
}

TEST_F(SaveLoadTest, TheFirstFailedWriteOfTheSaveOrBackupIsKeptAsTheReason) {
    struct Case {
        const char* what;
        const char* failingFile;  // the file whose writes fail
        bool throughLoad;         // the failing write is the backup of a load
        // The path in the reason starts at the data folder, so the text does not depend on where
        // that folder lies.
        const char* reasonStart;
    };
    const Case cases[] = {
        {"a save", "saveGame.idl", false, "Could not write /saveGame.idl: "},
        {"a backup", "saveGameBak.idl", true, "Could not write /saveGameBak.idl: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A service keeps its first failure for good, so each case needs a fresh one to start
        // without a reason.
        SaveLoad service;
        PlayerData data;
        MakeRecord(data, 111);
        ASSERT_TRUE(Saved(service, data, "first"));
        EXPECT_FALSE(service.WriteFailure().has_value());

        FailWrites(Files::WriteStep::Write, ENOSPC, c.failingFile);
        if (c.throughLoad) {
            PlayerData loaded;
            Load(service, loaded);
            EXPECT_EQ(loaded.Gems.Value(), 111);
        } else {
            EXPECT_FALSE(Saved(service, data, "second"));
        }
        ASSERT_TRUE(service.WriteFailure().has_value());
        const std::string reason = *service.WriteFailure();
        EXPECT_EQ(reason.rfind(c.reasonStart, 0), 0u) << reason;
        // The system's own wording for the error has to be part of the reason, and the next check
        // keeps it to a single line.
        EXPECT_NE(reason.find(std::strerror(ENOSPC)), std::string::npos) << reason;
        EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;

        // A later failure of another kind, and later writes that succeed, keep the first reason.
        FailWrites(Files::WriteStep::Rename, EROFS);
        // Fails at another step with another error. Were the latest failure kept, the comparison
        // below would see the text for EROFS.
        EXPECT_FALSE(Saved(service, data, "third"));
        Files::SetFailureHook(nullptr);
        EXPECT_TRUE(Saved(service, data, "fourth"));
        EXPECT_EQ(service.WriteFailure(), reason);
        // The next case's load should create its backup in a folder that has none.
        std::filesystem::remove(Path(SaveLoad::BAK_FILE));
    }
    // A backup whose writing raises another error counts as well.
    SaveLoad service;
    PlayerData data;
    MakeRecord(data, 111);
    ASSERT_TRUE(Saved(service, data, "first"));
    // Takes the path of an exception instead of an errno value; the service has to record a reason
    // for that as well.
    Files::SetFailureHook([](Files::WriteStep step, const std::string& path) -> int {
        if (step == Files::WriteStep::Write && path.ends_with("saveGameBak.idl")) {
            throw std::runtime_error("out of something");
        }
        return 0;
    });
    PlayerData loaded;
    Load(service, loaded);
    ASSERT_TRUE(service.WriteFailure().has_value());
    EXPECT_NE(service.WriteFailure()->find("out of something"), std::string::npos);
}

TEST_F(SaveLoadTest, TheLoadFirstDeletesTheTemporaryFilesOfInterruptedWritesInTheDataFolder) {
    PlayerData saved;
    MakeRecord(saved, 111);
    ASSERT_TRUE(Saved(saveLoad, saved, "first"));
    // What a kill during the writes of the save, of its backup and of the cache leaves.
    WriteRaw("/.saveGame.idl.tmp-Ab12Cd", "half a sa");
    // An empty temporary file, as left when the process dies between opening the file and writing
    // to it.
    WriteRaw("/.saveGameBak.idl.tmp-q9R8s7", "");
    Files::CreateFolders(Path("/Config"));
    WriteRaw("/Config/.Settings.tmp-Zz00Yy", "half a setting");
    // Its ending has four characters where the two deleted ones have six, so it stays although it
    // begins like the save's temporary file.
    WriteRaw("/.saveGame.idl.tmp-note", "not the writer's name");

    PlayerData data;
    Load(data);
    EXPECT_EQ(data.Gems.Value(), 111);
    EXPECT_EQ(FolderEntries(), (std::vector<std::string>{".saveGame.idl.tmp-note", "Config",
                                                         "saveGame.idl", "saveGameBak.idl"}));
    // The clean-up looks at the data folder itself and does not go down into its subfolders.
    EXPECT_EQ(Files::List(Path("/Config")), std::vector<std::string>{".Settings.tmp-Zz00Yy"});
    EXPECT_TRUE(log.Contains("Deleted 2 temporary files left by interrupted writes"));
}

TEST_F(SaveLoadTest, WhenNeitherFileCanBeReadBothAreKeptAsideBeforeTheNewGame) {
    WriteRaw(SaveLoad::SAVE_FILE, "damaged save");
    // Decrypts and parses but has no PlayerId, so a load counts it as unreadable just like the
    // damaged save.
    WriteRaw(SaveLoad::BAK_FILE, Encryptor::Encrypt("{\"no\":\"id\"}"));
    const std::string backupBytes = Raw(SaveLoad::BAK_FILE);
    // The kept files carry the server time in their names. The manual clock stands still, so the
    // value read here is the one Load will use.
    const std::string ticks = std::to_string(ServerTimeService::NowTicks());

    PlayerData data;
    Load(data);

    EXPECT_EQ(data.LastSavedBy, "Initial");
    // In the order the folder is listed: "saveGame.idl" comes before "saveGame.unreadable" because
    // i precedes u, and both before "saveGameBak" because the dot precedes B.
    const std::vector<std::string> expected = {"saveGame.idl",
                                               "saveGame.unreadable-" + ticks + ".idl",
                                               "saveGameBak.unreadable-" + ticks + ".idl"};
    EXPECT_EQ(FolderEntries(), expected);
    EXPECT_EQ(Files::Read((folder.Path() / expected[1]).string()), "damaged save");
    EXPECT_EQ(Files::Read((folder.Path() / expected[2]).string()), backupBytes);

    // The new game's save gets damaged too: the next start-up keeps it under another name.
    WriteRaw(SaveLoad::SAVE_FILE, "damaged again");
    PlayerData again;
    // The clock has not moved, so the name built from the ticks is already taken. The "-2" keeps
    // the first file from being overwritten, and its content is checked below.
    Load(again);
    EXPECT_TRUE(
        Files::Exists((folder.Path() / ("saveGame.unreadable-" + ticks + "-2.idl")).string()));
    EXPECT_EQ(Files::Read((folder.Path() / expected[1]).string()), "damaged save");
}

// Truncating or flipping bytes of the save file anywhere never loses the last good save: the
// load ends with the damaged save's record (when the damage happens to leave it readable) or
// the backup's, and the backup file is left as it was unless the save loaded.
TEST_F(SaveLoadTest, DamageAnywhereInTheSaveFileFallsBackToTheBackup) {
    PlayerData first;
    MakeRecord(first, 111);
    ASSERT_TRUE(Saved(saveLoad, first, "first"));
    {
        PlayerData startUp;
        Load(startUp);  // the backup now holds the first save
        startUp.Gems.Value(222);
        // From here on the save holds 222 and the backup 111 under the same PlayerId, so the gems
        // tell where a load got its record.
        ASSERT_TRUE(Saved(saveLoad, startUp, "second"));
    }
    const std::string save = Raw(SaveLoad::SAVE_FILE);
    const std::string backup = Raw(SaveLoad::BAK_FILE);
    // The loop below goes closely over 64 characters at either end; the save must be longer than
    // both together for the wider steps to be used in between.
    ASSERT_GT(save.size(), 200u);

    std::vector<std::string> damaged;
    // Goes one by one near both ends and by 13 in between to keep the number of loads down. For a
    // text of 1000 characters it takes 0 to 64, then 77, 90 and so on up to 948, and from there
    // every position to 999.
    for (std::size_t at = 0; at < save.size(); at += (at < 64 || at + 64 > save.size()) ? 1 : 13) {
        damaged.push_back(save.substr(0, at));  // truncated
        // The masks flip the lowest bit, the bit for letter case and the low seven bits. 'A'
        // becomes '@', 'a' and '>': only 'a' is still a Base64 character, so some damage is
        // stopped by the decoding and some gets as far as the decryption.
        for (const char mask : {'\x01', '\x20', '\x7f'}) {
            std::string flipped = save;
            flipped[at] = static_cast<char>(flipped[at] ^ mask);
            damaged.push_back(std::move(flipped));
        }
    }
    int fromSave = 0;
    int fromBackup = 0;
    for (const std::string& text : damaged) {
        // Plain writes: the loop needs no syncing to disk.
        std::ofstream(Path(SaveLoad::SAVE_FILE), std::ios::binary | std::ios::trunc) << text;
        PlayerData data;
        Load(data);
        // Both files belong to the same player, so another id would mean that a new game had
        // replaced the saves.
        ASSERT_EQ(*data.PlayerId, *first.PlayerId);
        const int gems = data.Gems.Value();
        ASSERT_TRUE(gems == 111 || gems == 222) << gems;
        if (gems == 111) {
            ++fromBackup;
            ASSERT_EQ(Raw(SaveLoad::BAK_FILE), backup);
        } else {
            ++fromSave;
            // A load from the save file has just rewritten the backup with 222 gems. Without
            // putting the old one back, later rounds could not tell the two sources apart.
            std::ofstream(Path(SaveLoad::BAK_FILE), std::ios::binary | std::ios::trunc) << backup;
        }
        // Just the save and the backup: no round may leave a temporary file or set a file aside.
        ASSERT_EQ(Files::List(folder.Path().string()).size(), 2u);
    }
    // Makes sure the fallback was really used. How often a damaged save still loads is only
    // recorded, since no particular number is required.
    EXPECT_GT(fromBackup, 0);
    RecordProperty("loaded_from_damaged_save", fromSave);
}

// A process killed at a chosen moment of its writes, with one save in flight and a newer one
// waiting: the next start-up loads the last save written or the one that was in flight, never a
// damaged file; a kill during the start-up's backup leaves the save file to load and the next
// start-up writes the backup again.
TEST_F(SaveLoadTest, AKillAtAnyMomentOfTheWritesLeavesTheLastSaveWrittenOrTheOneInFlight) {
    struct Case {
        const char* moment;
        bool throughLoad;  // the write in flight is the start-up load's backup
        Files::WriteStep step;
        int loadedGems;                // of the save written (111), in flight (222), waiting (333)
        bool backupOfTheWrittenSave;  // the backup holds the save written after the next load
    };
    // Until the rename the file still holds the written save, 111; after it the one in flight,
    // 222, even without the folder's sync, because killing a process does not undo a finished
    // rename. The waiting save, 333, is in no row since its write has not begun.
    const Case cases[] = {
        {"a save half written", false, Files::WriteStep::Write, 111, true},
        {"a save written, before its sync", false, Files::WriteStep::Sync, 111, true},
        {"a save synced, before its rename", false, Files::WriteStep::Rename, 111, true},
        {"a save renamed, before its folder's sync", false, Files::WriteStep::SyncFolder, 222,
         false},
        {"the start-up's backup, before its rename", true, Files::WriteStep::Rename, 111, true},
    };
    // Each death test runs in a new process of this test program (the "threadsafe" style: a
    // forked copy of a process with threads is unsafe), which runs this test again up to its
    // death test; it works in this process's folder, named by an environment variable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr const char* kFolderVariable = "DELVE_KILL_TEST_FOLDER";
    const char* inherited = std::getenv(kFolderVariable);
    const bool child = inherited != nullptr;
    const std::string where = child ? std::string(inherited) : folder.Path().string();
    // The new process inherits the environment and so learns the folder. The variable also tells
    // the two processes apart: whoever finds it already set is the child.
    if (!child) ::setenv(kFolderVariable, where.c_str(), 1);
    app::Application::Instance().SetPersistentDataPath(where);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        PlayerData data;
        // Only the parent prepares the folder. The child runs through the same code and would
        // otherwise wipe the files it is meant to work on.
        if (!child) {
            std::filesystem::remove_all(where);
            std::filesystem::create_directories(where);
            MakeRecord(data, 111);
            ASSERT_TRUE(Saved(saveLoad, data, "written"));
        }

        const std::string file(c.throughLoad ? SaveLoad::BAK_FILE : SaveLoad::SAVE_FILE);
        const auto dieThere = [&] {
            // The process's own writer, as the killed game had it, and the save written.
            io::MainThreadQueue queue;
            app::FileWriter writer(queue);
            SaveLoad service(writer);
            // The child did not fill the record, so it reads the parent's save to get the same
            // PlayerId. If the callback ran, abort would end the process with another signal than
            // SIGKILL and the death test would fail.
            service.LoadFile(data, SaveLoad::SAVE_FILE, false, [](PlayerData&) { std::abort(); });
            // The two flags tie the threads together: "reached" says that the write stands at the
            // chosen step, "handed" that the newer save is waiting and the kill may come.
            std::atomic<bool> reached = false;
            std::atomic<bool> handed = false;
            Files::SetFailureHook([&](Files::WriteStep step, const std::string& path) {
                // The exchange lets only the first matching write stop here. The hook has to run
                // on the writer's thread: this wait would not end if it blocked the thread that
                // sets "handed".
                if (step == c.step && path.ends_with(file) && !reached.exchange(true)) {
                    while (!handed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ::raise(SIGKILL);
                }
                return 0;
            });
            if (c.throughLoad) {
                PlayerData loaded;
                service.Load(loaded);
            } else {
                data.Gems.Value(222);
                service.Save(data, "in flight");
            }
            writer.Release();
            while (!reached) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The write in flight is held inside the hook now, so this save with 333 gems has to
            // queue behind it.
            data.Gems.Value(333);
            service.Save(data, "waiting");
            handed = true;
            // Keeps the process alive until the signal ends it; returning from the statement would
            // count as a failed death test.
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        };
        // SIGKILL cannot be caught, so no destructor or clean-up runs, as when the system kills
        // the game. The empty pattern accepts whatever was printed.
        EXPECT_EXIT(dieThere(), ::testing::KilledBySignal(SIGKILL), "");
        // A child runs only the death test it was started for and passes over the earlier ones, so
        // it must skip the parent's checks, which would load and change the shared folder.
        if (child) continue;

        PlayerData next;
        Load(next);
        EXPECT_EQ(next.Gems.Value(), c.loadedGems);
        EXPECT_EQ(*next.PlayerId, *data.PlayerId);
        // The load above has just written the backup from what it read, so the mark follows the
        // loaded save: 222 where the rename was done, otherwise 111.
        EXPECT_EQ(Document(SaveLoad::BAK_FILE).Find("Gems")->IntegerValue(),
                  c.backupOfTheWrittenSave ? 111 : 222);
        // Nothing was kept aside as unreadable, and the leftovers of the kill are gone.
        EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"saveGame.idl", "saveGameBak.idl"}));
    }
    // Left set, the variable would make a repeated run of this test in the same process take
    // itself for a child.
    if (!child) ::unsetenv(kFolderVariable);
}

TEST_F(SaveLoadTest, AfterSaveHookRunsAfterEverySaveAlsoAFailedOne) {
    int calls = 0;
    saveLoad.SetAfterSaveHook([&] { ++calls; });
    PlayerData data;
    MakeRecord(data, 1);
    Saved(saveLoad, data, "a");
    FailWrites(Files::WriteStep::Write, ENOSPC);
    // The result is ignored on purpose: the hook has to run whether the save was written or not,
    // which makes two calls for two saves.
    Saved(saveLoad, data, "b");
    EXPECT_EQ(calls, 2);
}

TEST_F(SaveLoadTest, DataResetRunsTheResetHookThenSavesANewGame) {
    PlayerData data;
    MakeRecord(data, 555);
    ASSERT_TRUE(Saved(saveLoad, data, "first"));
    const std::string oldId = *data.PlayerId;
    std::vector<std::string> order;
    // Notes the gems at the moment of the call: "reset:555" shows that the hook still sees the old
    // record, before the new game is filled in.
    saveLoad.SetResetHook([&] { order.push_back("reset:" + std::to_string(data.Gems.Value())); });
    saveLoad.SetAfterSaveHook([&] { order.push_back("saved"); });

    saveLoad.DebugResetData(data);
    WaitForWrites();

    EXPECT_EQ(order, (std::vector<std::string>{"reset:555", "saved"}));
    EXPECT_NE(*data.PlayerId, oldId);
    const io::Json saved = Document(SaveLoad::SAVE_FILE);
    EXPECT_EQ(saved.Find("PlayerId")->Text(), *data.PlayerId);
    EXPECT_EQ(saved.Find("LastSavedBy")->Text(), "Initial");
    EXPECT_NE(saved.Find("Gems")->IntegerValue(), 555);
}

TEST_F(SaveLoadTest, ASaveWithoutCipherKeyIsRaisedToTheCallerAndChangesNothing) {
    PlayerData data;
    MakeRecord(data, 7);
    ASSERT_TRUE(Saved(saveLoad, data, "first"));
    const std::string before = Raw(SaveLoad::SAVE_FILE);
    // Settings made by default carry no cipher key, so the encryption cannot work.
    ProductSettings::SetInstance(ProductSettings());
    // Calls Save directly because the error comes out of the call itself and not through a
    // completion, so there would be no outcome to wait for.
    EXPECT_ANY_THROW(saveLoad.Save(data, "second"));
    // The record is stamped only after the document has been encrypted, so a save that raises
    // leaves the old reason in place.
    EXPECT_EQ(data.LastSavedBy, "first");
    ProductSettings::SetInstance(ProductSettings::FromText(testing::TestProductText()));
    EXPECT_EQ(Raw(SaveLoad::SAVE_FILE), before);
}

}  // namespace
}  // namespace delve
