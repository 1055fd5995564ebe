/*
 * Checks what one request for a save sets in motion: the reason ends up in the encrypted save
 * file, and a cloud sync is asked for unless the last request lies less than two seconds back.
 * Writing runs through the shared FileWriter, so the helpers flush it before they read the file or
 * the recorded syncs. Time moves only when a test advances the engine's manual clock, which makes
 * the two-second limit exact. PlayerData, Application and FileWriter are process-wide instances,
 * so the fixture fills the record anew and puts the previous dialogs back around each test.
 */
#include "state/save/MainSaver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/engine/Engine.h"
#include "platform/io/Json.h"
#include "platform/io/Log.h"
#include "platform/sdk/system/NativeDialogsLocal.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "core/files/Encryptor.h"
#include "state/save/SaveLoad.h"
#include "state/time/ServerTimeService.h"
#include "tests/core/config/TestProduct.h"
#include "tests/state/record/PlayerDataTesting.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

// The save trigger over a fresh data folder; the server clock is the engine's manual clock.
class MainSaverTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::Application::Instance().SetPersistentDataPath(folder.Path().string());
        // SetCurrent hands back the dialogs it replaces. TearDown needs them, because this
        // fixture's recorder is destroyed with the test.
        previousDialogs = sdk::NativeDialogs::SetCurrent(&dialogs);
        NewGame::Fill(PlayerData::Instance(), ServerTimeService::NowTicks());
    }
    void TearDown() override {
        saver.ResetForTests();
        sdk::NativeDialogs::SetCurrent(previousDialogs);
    }

    void Advance(double seconds) { engine.headlessClock()->Advance(seconds); }
    void RecordCloudSyncs() {
        saver.SetCloudSync([this](const std::string& reason) { syncs.push_back(reason); });
    }
    // The cloud syncs asked for so far, once the writer is done with the saves handed over.
    const std::vector<std::string>& Syncs() {
        // The sync callback runs with the writer's completion, so without the flush the list could
        // still lack the syncs of saves already handed over.
        EXPECT_TRUE(app::FileWriter::Instance().Flush());
        return syncs;
    }
    // The reason in the save file, once the writer is done with the saves handed over.
    static std::string SavedReason() {
        EXPECT_TRUE(app::FileWriter::Instance().Flush());
        const auto text = app::Files::ReadIfExists(SaveLoad::PathOf(SaveLoad::SAVE_FILE));
        // A marker that no test uses as a reason, so a missing file cannot pass for a saved one.
        if (!text) return "<none>";
        return io::ParseJson(Encryptor::Decrypt(*text)).value.Find("LastSavedBy")->Text();
    }
    static void Pause(bool paused) { app::Application::Instance().NotifyPause(paused); }

    engine::Engine engine;
    testing::ScopedProduct product;
    testing::FixedEnvironment environment;
    testing::TempFolder folder;
    sdk::NativeDialogsLocal dialogs;
    sdk::NativeDialogs* previousDialogs = nullptr;
    io::LogCapture log;
    MainSaver saver;
    std::vector<std::string> syncs;
};

TEST_F(MainSaverTest, SavesAreWrittenEveryTimeButCloudSyncsAtMostEveryTwoSeconds) {
    RecordCloudSyncs();
    saver.PleaseSave("first");
    EXPECT_EQ(SavedReason(), "first");
    // At 1.9 s the window is still open: "second" reaches the file but asks for no sync.
    Advance(1.9);
    saver.PleaseSave("second");
    EXPECT_EQ(SavedReason(), "second");
    Advance(0.1);  // 2.0 s after the first ask
    saver.PleaseSave("third");
    EXPECT_EQ(SavedReason(), "third");
    // The sync of "second" was dropped, not put off: nothing is caught up once the window has
    // passed.
    EXPECT_EQ(Syncs(), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(saver.LastCallTime(), ServerTimeService::NowTicks());
    EXPECT_EQ(PlayerData::Instance().LastSavedBy, "third");
}

// Requests fall at 0, 2 and 4 s. A gap of exactly 2.0 s is enough, so three requests give three
// syncs.
TEST_F(MainSaverTest, SavesTwoSecondsApartEachSync) {
    RecordCloudSyncs();
    for (int i = 0; i < 3; ++i) {
        saver.PleaseSave("boss_killed_chunk_" + std::to_string(i));
        Advance(2.0);
    }
    EXPECT_EQ(Syncs().size(), 3u);
}

TEST_F(MainSaverTest, ASaveOutsideTheMainSceneStartsTheWindowAllTheSame) {
    saver.PleaseSave("gambling_clicked");  // no cloud sync runner
    EXPECT_EQ(SavedReason(), "gambling_clicked");
    EXPECT_EQ(saver.LastCallTime(), ServerTimeService::NowTicks());
    Advance(1.0);
    RecordCloudSyncs();
    saver.PleaseSave("fb_add_friend");
    // The request at 0 s had no runner to call but still set the last call time, so this one at 1
    // s is held back and the one at 2 s goes through.
    EXPECT_TRUE(Syncs().empty());
    Advance(1.0);
    saver.PleaseSave("ads_AdMob_Chest");
    EXPECT_EQ(Syncs(), std::vector<std::string>{"ads_AdMob_Chest"});
}

TEST_F(MainSaverTest, AServerTimeThatWentBackwardsWaits) {
    RecordCloudSyncs();
    saver.PleaseSave("first");
    // One hour back makes the elapsed time -3600 s, which is below the two seconds, so no sync is
    // asked for while the file is still written.
    engine.headlessClock()->SetUtcNowTicks(ServerTimeService::NowTicks() -
                                           3600 * ServerTimeService::kTicksPerSecond);
    saver.PleaseSave("second");
    EXPECT_EQ(Syncs(), std::vector<std::string>{"first"});
    EXPECT_EQ(SavedReason(), "second");
}

TEST_F(MainSaverTest, SavingIsAnnouncedBeforeTheFileIsWritten) {
    saver.PleaseSave("before");
    std::vector<std::string> reasonsSeen;
    auto subscription = saver.Saving().Subscribe([&](bool saving) {
        EXPECT_TRUE(saving);
        // SavedReason flushes the writer first. Reading "before" here therefore shows that the new
        // save had not even been handed over when the subscriber was called.
        reasonsSeen.push_back(SavedReason());
    });
    saver.PleaseSave("after");
    EXPECT_EQ(reasonsSeen, std::vector<std::string>{"before"});
    subscription.Dispose();
}

TEST_F(MainSaverTest, EveryPauseSavesAndAResumeDoesNot) {
    saver.StartUp();
    saver.StartUp();  // one subscription only
    int saves = 0;
    auto subscription = saver.Saving().Subscribe([&](bool) { ++saves; });
    Pause(true);
    EXPECT_EQ(SavedReason(), "app_pause");
    Pause(false);
    // A second subscription left by the repeated StartUp would make this 2.
    EXPECT_EQ(saves, 1);
    Pause(true);
    Pause(false);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(SavedReason(), "app_pause");
    EXPECT_TRUE(saver.Inited());
    subscription.Dispose();
}

TEST_F(MainSaverTest, APauseSaveThatCannotBeWrittenShowsTheDialogAndTheGameGoesOn) {
    saver.StartUp();
    // The hook is asked at each step of a write: a returned errno value fails that step, 0 lets it
    // go on.
    app::Files::SetFailureHook([](app::Files::WriteStep step, const std::string&) {
        return step == app::Files::WriteStep::Write ? ENOSPC : 0;
    });
    Pause(true);
    Pause(false);
    // No flush comes before the hook is taken off, so the test relies on the failed write being
    // finished by the time both Pause calls have returned.
    app::Files::SetFailureHook(nullptr);
    EXPECT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(SavedReason(), "<none>");
}

// "Saved" is the writer's word: the cloud sync and the caller hear of a save once it is on disk,
// or once its write failed (the cloud copy is asked for all the same; the caller is told it is
// not on disk).
TEST_F(MainSaverTest, TheCloudSyncAndTheCallerFollowTheWritersCompletion) {
    RecordCloudSyncs();
    std::vector<std::string> heard;
    const auto hear = [&heard](const app::FileWriter::Outcome& o) {
        heard.push_back(o.written ? "written" : "failed: " + o.error);
    };
    saver.PleaseSave("first", true, hear);
    EXPECT_TRUE(syncs.empty()) << "asked before the save was written";
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(SavedReason(), "first");
    EXPECT_EQ(syncs, std::vector<std::string>{"first"});
    ASSERT_EQ(heard, std::vector<std::string>{"written"});

    // Opens the next sync window, so that the list below can show a sync for the failed save as
    // well.
    Advance(2.0);
    app::Files::SetFailureHook([](app::Files::WriteStep step, const std::string&) {
        return step == app::Files::WriteStep::Sync ? EIO : 0;
    });
    saver.PleaseSave("second", true, hear);
    // The write stopped before its rename, so the file still holds the save before it.
    EXPECT_EQ(SavedReason(), "first");
    app::Files::SetFailureHook(nullptr);
    EXPECT_EQ(syncs, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(heard.size(), 2u);
    // rfind with position 0 is a prefix test: the error text has to begin with the step that
    // failed.
    EXPECT_EQ(heard[1].rfind("failed: sync ", 0), 0u) << heard[1];
    EXPECT_EQ(dialogs.Dialogs().size(), 1u);
}

TEST_F(MainSaverTest, TheQuitMenuSavesBeforeTheAppQuits) {
    std::string reasonAtQuit;
    const auto listener =
        app::Application::Instance().AddQuitListener([&] { reasonAtQuit = SavedReason(); });
    RecordCloudSyncs();
    saver.QuitApplicationFromAndroidQuitMenu();
    // The listener refers to a local string and the Application outlives this test, so it has to
    // go before the string does.
    app::Application::Instance().RemoveListener(listener);
    EXPECT_EQ(reasonAtQuit, "app_quit");
    EXPECT_TRUE(app::Application::Instance().IsQuitting());
    EXPECT_EQ(Syncs(), std::vector<std::string>{"app_quit"});
}

}  // namespace
}  // namespace delve
