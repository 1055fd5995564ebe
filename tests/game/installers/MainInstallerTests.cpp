// The backend's places in the main scene's composition, through the real start-up and scene flow
// against the loopback backend: the client's queue starts only once "Main" has started, the cloud
// save sync is runner 3 and the save trigger's while it lives, and a new install goes from its
// first prestige to its first cloud copy, its later saves, a conflict and the restart that takes
// the cloud copy.
#include "game/installers/MainInstaller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/Encryptor.h"
#include "core/registries/BindingManager.h"
#include "online/backend/CloudSyncRunner.h"
#include "online/backend/PlayFabService.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/MainThreadQueue.h"
#include "state/save/MainSaver.h"
#include "state/save/SaveLoad.h"
#include "tests/game/startup/StartupHarness.h"
#include "tests/support/BackendServer.h"

namespace delve {
namespace {

using namespace std::chrono_literals;

class MainInstallerBackendTest : public ::testing::Test {
protected:
    MainInstallerBackendTest() : server(ProductSettings::Instance().PlayFabTitleId()) {
        app::Application::Instance().SetReachability(
            app::InternetReachability::ReachableViaLocalAreaNetwork);
        server.Start();
        PlayFabService::Instance().SetBaseUrl(server.BaseUrl());
        PlayFabService::Instance().SetPacerClock([] {
            return std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(engine::Clock::Current().RealtimeSeconds())));
        });
        h.engine.Scenes().AddSceneLoadedListener([this](engine::Scene& scene) {
            if (scene.name() == "Initialize") ++initializeLoads;
        });
    }

    // One frame that answers the start-up's questions (the terms) yes and lets answers arrive.
    void Frame() {
        for (const auto& dialog : h.dialogs.OpenDialogs()) {
            if (dialog.kind == sdk::NativeDialogsLocal::Kind::Question) {
                h.dialogs.Respond(dialog.id, sdk::NativeDialogsLocal::Answer::Yes);
            } else {
                h.dialogs.Respond(dialog.id, sdk::NativeDialogsLocal::Answer::Button);
            }
        }
        io::MainThreadQueue::Instance().WaitForWork(1ms);
        h.Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Frame();
    }
    // Nothing on its way to the backend, and nothing on its way to the disk whose completion
    // (a save's, which may ask for a cloud sync) is still to be heard.
    bool Idle() const {
        return !PlayFabService::Instance().HasCommandsInFlight().Value() &&
               PlayFabService::Instance().QueuedCommands() == 0 &&
               app::FileWriter::Instance().Idle() && io::MainThreadQueue::Instance().Pending() == 0;
    }
    std::size_t Uploads() const {
        std::size_t n = 0;
        for (const auto& call : server.CallsTo("ExecuteCloudScript"))
            n += call.Parsed()["FunctionName"] == "updatePlayer" ? 1 : 0;
        return n;
    }
    std::string Saved(const char* key) const {
        EXPECT_TRUE(app::FileWriter::Instance().Flush());
        const io::Json document = SaveLoad::Instance().LoadToJSON(SaveLoad::SAVE_FILE);
        const io::Json* value = document.Find(key);
        return value == nullptr ? "" : value->IsString() ? value->Text() : value->Write();
    }

    testing::StartupHarness h;
    testing::BackendServer server;
    int initializeLoads = 0;
};

TEST_F(MainInstallerBackendTest,
       ANewInstallTalksToTheBackendOnlyFromItsFirstPrestigeInTheStartedMainScene) {
    // A command queued while the start-up runs waits for the main scene.
    bool answered = false;
    PlayFabService::Instance().GetAccountInfo({}, [&](const std::string&) { answered = true; });
    h.Launch();
    bool sentEarly = false;
    ASSERT_TRUE(FramesUntil([&] {
        sentEarly = sentEarly || (!server.Calls().empty() && !PlayFabService::Instance().Inited());
        return h.ActiveScene() == "Main" && PlayFabService::Instance().Inited();
    }));
    EXPECT_FALSE(sentEarly);
    ASSERT_TRUE(FramesUntil([&] { return answered; }, 4000));
    PlayFabService::Instance().ClearCmdQueue();
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    const std::size_t early = server.Calls().size();

    // Runner 3, the save trigger's cloud sync while it lives.
    ASSERT_NE(CloudSyncRunner::Instance(), nullptr);
    EXPECT_EQ(MainInstaller::Runners()[2].name, "CloudSyncRunner");
    EXPECT_TRUE(MainInstaller::Runners()[2].built());
    EXPECT_TRUE(MainSaver::Instance().HasCloudSync());

    // A player who has never prestiged is not logged in; the first prestige logs in.
    Seconds(3.0);
    EXPECT_EQ(server.Calls().size(), early);
    PlayerData::Instance().LifetimePrestiges.Value(1);
    ASSERT_TRUE(FramesUntil([&] { return Uploads() == 1 && Idle(); }));
    std::vector<std::string> endpoints = server.Endpoints();
    endpoints.erase(endpoints.begin(), endpoints.begin() + static_cast<std::ptrdiff_t>(early));
    EXPECT_EQ(endpoints, (std::vector<std::string>{"LoginWithAndroidDeviceID", "GetAccountInfo",
                                                   "UpdateUserData", "ExecuteCloudScript"}));
    const std::string id = *PlayFabService::Instance().LoggedOnPlayerId.Value();
    EXPECT_EQ(PlayerData::Instance().PFId.Value(), id);
    EXPECT_EQ(Saved("LastSavedBy"), "new_account");
    const std::string base = *server.UserData(id, "Base");
    EXPECT_EQ(io::ParseJson(base).value.Find("LastSavedToCloud")->IntegerValue(),
              PlayerData::Instance().LastSavedToCloud.Value());

    // Later saves reach the backend at most once per 2 s, with the statistics.
    const std::size_t reads = server.CallsTo("GetUserData").size();
    for (int i = 0; i < 4; ++i) {
        MainSaver::Instance().PleaseSave("booster_bought_DamageMultiplier");
        Seconds(0.4);
    }
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    EXPECT_EQ(server.CallsTo("GetUserData").size(), reads + 1);
    EXPECT_EQ(Uploads(), 2u);
    const std::string arguments = server.CallsTo("ExecuteCloudScript").back().body;
    EXPECT_NE(arguments.find(
                  ",\"Highscore\":" + std::to_string(PlayerData::Instance().LifetimeChunk.Value()) +
                  ",\"SaveFileVersion\":4,\"SaveFileVersion\":4,"),
              std::string::npos);
    EXPECT_EQ(*server.UserData(id, "Base"),
              io::ParseJson(arguments).value.Find("FunctionParameter")->Find("Base")->Text());

    // A newer cloud copy opens the prompt 3 s after the compare; taking it restarts the app.
    io::Json copy = io::ParseJson(*server.UserData(id, "Base")).value;
    copy.Set("LastSavedToCloud",
             io::Json::Integer(PlayerData::Instance().LastSavedToCloud.Value() + 1001));
    copy.Set("Gems", io::Json::Integer(31337));
    server.SetUserData(id, "Base", copy.Write());
    Seconds(2.1);
    MainSaver::Instance().PleaseSave("gambling_clicked");
    ASSERT_TRUE(FramesUntil([&] { return Idle(); }));
    engine::GameObject& prompt = *BindingManager::Instance()->CloudSyncPopup;
    Seconds(2.5);
    EXPECT_FALSE(prompt.activeSelf());
    Seconds(0.7);
    ASSERT_TRUE(prompt.activeSelf());
    const int loadsBefore = initializeLoads;
    PlayFabService::Instance().ClearCmdQueue();
    CloudSyncRunner::Instance()->ApplyCloudSaveAndRestart();
    ASSERT_TRUE(FramesUntil([&] { return initializeLoads > loadsBefore; }));
    EXPECT_EQ(Saved("LastSavedBy"), "cloud_save");
    EXPECT_EQ(Saved("Gems"), "31337");
    // The start-up runs again into "Main", where the client only asks for a sync.
    ASSERT_TRUE(FramesUntil([&] { return h.ActiveScene() == "Main"; }));
    ASSERT_TRUE(FramesUntil([&] { return server.CallsTo("GetUserData").size() == reads + 3; }));
    EXPECT_EQ(PlayerData::Instance().Gems.Value(), 31337);
    // No ticket in a line logged or a file written (read deciphered where it is enciphered).
    std::vector<std::string> texts;
    for (const io::LogRecord& record : h.log.Records()) texts.push_back(record.message);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(h.m_data.Path())) {
        if (!entry.is_regular_file()) continue;
        texts.push_back(app::Files::Read(entry.path().string()));
        try {
            texts.push_back(Encryptor::Decrypt(texts.back()));
        } catch (const std::exception&) {
        }
    }
    for (const std::string& ticket : server.IssuedTickets()) {
        for (const std::string& text : texts) EXPECT_EQ(text.find(ticket), std::string::npos);
    }
}

}  // namespace
}  // namespace delve
