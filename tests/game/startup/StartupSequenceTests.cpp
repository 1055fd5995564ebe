// The start-up sequence as a whole: from the first scene of a process to the first game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/localisation/LocalizationService.h"
#include "game/startup/InitializationManager.h"
#include "game/startup/MainLoader.h"
#include "platform/engine/Engine.h"
#include "platform/app/FileWriter.h"
#include "platform/app/Files.h"
#include "online/social/FacebookAPIService.h"
#include "online/social/FacebookDataHandler.h"
#include "platform/sdk/social/SocialNetworkLocal.h"
#include "platform/engine/time/Clock.h"
#include "platform/io/Json.h"
#include "platform/sdk/analytics/AnalyticsLocal.h"
#include "platform/sdk/analytics/AttributionLocal.h"
#include "platform/ui/Slider.h"
#include "scenes/initialize/InitializeScene.h"
#include "services/ads/AdProviderDelegate.h"
#include "state/record/AdHistory.h"
#include "state/save/SaveLoad.h"
#include "state/time/ServerTimeService.h"
#include "tests/game/startup/StartupHarness.h"
#include "tests/support/LoopbackServer.h"

namespace delve {
namespace {

using Step = MainLoader::Step;

// A remote message carrying one table and settings.
std::string Message(const std::string& settings) {
    // The argument is inserted as it stands, so it has to be valid JSON itself: {"DataVersion":1}
    // becomes {"Settings":{"DataVersion":1}}.
    return R"({"Settings":)" + settings + "}";
}

// Records the steps MainLoader reports, on top of a fresh harness. A restart runs the sequence
// from its beginning, so the number of Environment steps heard is the number of passes made, and
// tests use that count to prove or rule out a restart.
class StartupSequenceTests : public ::testing::Test {
protected:
    // The steps heard, in order.
    StartupSequenceTests() {
        MainLoader::SetStepListener([this](Step step) { steps.push_back(step); });
    }
    // The listener holds a pointer to this fixture, and one set by a test can hold references to
    // that test's locals, so it is removed before either could be called after its end.
    ~StartupSequenceTests() override { MainLoader::SetStepListener({}); }

    // A save of a player who accepted the terms long ago, as an earlier run left it.
    void SaveAcceptedPlayer() {
        // The record is loaded first because loading fills the same object; an accepted version
        // set before it would be at the mercy of what is loaded.
        SaveLoad::Instance().Load(PlayerData::Instance());
        PlayerData::Instance().AcceptedVersion = 99;
        SaveLoad::Instance().Save(PlayerData::Instance(), "test");
    }
    // Answers the open terms question with yes.
    bool AcceptTerms() {
        // Answers the first open question and leaves message dialogs alone. The result is false
        // when no question is open, so asserting it also proves that the terms were asked.
        for (const auto& dialog : h.dialogs.OpenDialogs()) {
            if (dialog.kind == sdk::NativeDialogsLocal::Kind::Question) {
                return h.dialogs.Respond(dialog.id, sdk::NativeDialogsLocal::Answer::Yes);
            }
        }
        return false;
    }
    int Count(Step step) const {
        int n = 0;
        for (Step s : steps) n += s == step ? 1 : 0;
        return n;
    }

    testing::StartupHarness h;
    std::vector<Step> steps;
};

class StartFromScene : public StartupSequenceTests,
                       public ::testing::WithParamInterface<std::string> {};

TEST_P(StartFromScene, TheStartUpRunsFirstAndEndsInTheSceneTheProcessStartedIn) {
    SaveAcceptedPlayer();
    h.Launch(GetParam());
    ASSERT_TRUE(h.RunUntilFirstScene());
    h.Frame();
    // "Initialize" is the start-up's own scene, so a process launched there goes on to "Main". Any
    // other launch scene in the list is the one the start-up has to come back to.
    EXPECT_EQ(h.ActiveScene(), GetParam() == "Initialize" ? "Main" : GetParam());
    EXPECT_EQ(steps.front(), Step::Environment);
    EXPECT_EQ(steps.back(), Step::FirstScene);
    EXPECT_EQ(Count(Step::Environment), 1) << "no restart on a plain start";
    EXPECT_TRUE(h.dialogs.Dialogs().empty()) << "terms were accepted before";
}

INSTANTIATE_TEST_SUITE_P(EachFirstScene, StartFromScene,
                         ::testing::Values("Initialize", "Main", "TimeMachine", "AR",
                                           "LevelEditor"));

TEST_F(StartupSequenceTests, EveryStepRunsInItsFrameInOrder) {
    SaveAcceptedPlayer();
    std::vector<std::pair<Step, int>> timeline;
    // Takes note of the engine's frame count with each step, which the recording listener of the
    // fixture does not keep.
    MainLoader::SetStepListener(
        [&](Step step) { timeline.emplace_back(step, h.engine.frameTime().frameCount); });
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());

    std::vector<Step> order;
    for (const auto& [step, frame] : timeline) order.push_back(step);
    std::vector<Step> expected;
    // Relies on the Step values running without gaps from 0 to FirstScene. Equal lists mean that
    // each step was heard exactly once and in order.
    for (int s = 0; s <= static_cast<int>(Step::FirstScene); ++s) {
        expected.push_back(static_cast<Step>(s));
    }
    ASSERT_EQ(order, expected);
    // Uses the step's value as an index into the timeline, which holds only because the assertion
    // before it has proved the order.
    auto frameOf = [&](Step step) { return timeline[static_cast<std::size_t>(step)].second; };
    // The environment has a frame of its own; settings to economy tables share the next one
    // (the fetch ended at once); from the graphics quality on, one step per frame.
    EXPECT_EQ(frameOf(Step::Settings), frameOf(Step::Environment) + 1);
    EXPECT_EQ(frameOf(Step::Services), frameOf(Step::Settings));
    EXPECT_EQ(frameOf(Step::AdProviders), frameOf(Step::GraphicsQuality) + 1);
    for (int s = static_cast<int>(Step::AdProviders); s < static_cast<int>(Step::TermsGate); ++s) {
        EXPECT_EQ(frameOf(static_cast<Step>(s + 1)), frameOf(static_cast<Step>(s)) + 1)
            << MainLoader::StepName(static_cast<Step>(s));
    }
    // The terms are already accepted in the save, so the gate does not wait and the first scene
    // follows in the same frame.
    EXPECT_EQ(frameOf(Step::FirstScene), frameOf(Step::TermsGate));
}

TEST_F(StartupSequenceTests, TheSocialStepReadsTheFriendCacheAndEverySaveWritesIt) {
    sdk::SocialNetworkLocal social;
    social.KeepSession({"100", "tok-kept"});
    sdk::SocialNetwork* const previous = sdk::SocialNetwork::SetCurrent(&social);
    SaveAcceptedPlayer();
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    EXPECT_EQ(social.InitCalls(), 1);
    EXPECT_EQ(social.Activations(), 1);
    // The session the SDK kept from the earlier run shows as logged in.
    EXPECT_TRUE(FacebookAPIService::Instance().IsLoggedToFB.Value());
    // The friend cache is written by the writer thread, so the file is read only after the flush
    // has waited for it.
    app::FileWriter::Instance().Flush();
    EXPECT_EQ(app::Files::Read(h.DataPath("fbData.idl")), R"({"FBPlayers":{}})");

    // This changes the list in memory alone. The save that follows is what has to carry it to the
    // friend file.
    FacebookAPIService::Instance().FBPlayers.TryAdd("201", FBPlayer("201", "Bo", true, false, 9, 0));
    SaveLoad::Instance().Save(PlayerData::Instance(), "test");
    app::FileWriter::Instance().Flush();
    const DataHelper::FBPlayers cached =
        FacebookDataHandler::ReadPlayers(app::Files::Read(h.DataPath("fbData.idl")));
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached.Find("201")->Name, "Bo");

    // A game reset ends the social login.
    SaveLoad::Instance().DebugResetData(PlayerData::Instance());
    EXPECT_FALSE(FacebookAPIService::Instance().IsLoggedToFB.Value());
    // The scene objects go while `social` still exists. The harness destroys them too, but as a
    // member of the fixture it does so after this local is gone.
    h.engine.Scenes().DestroyAllObjects();
    sdk::SocialNetwork::SetCurrent(previous);
}

TEST_F(StartupSequenceTests, TheRecordsAdWindowFollowsTheServerClockThroughASaveAndAReload) {
    // A time server 48 hours behind the device: its "now" is fixed, the device's runs on.
    constexpr std::int64_t kHour = 3600 * ServerTimeService::kTicksPerSecond;
    const std::int64_t serverNow = engine::Clock::Current().UtcNowTicks() - 48 * kHour;
    testing::LoopbackServer server;
    server.Server().Get("/time", [serverNow](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::to_string(serverNow), "text/plain");
    });
    // One request per connection: the clock's client keeps no connection that would hold the
    // server's stop.
    server.Server().set_keep_alive_max_count(1);
    server.Start();
    ServerTimeService::SetBaseUrl(server.BaseUrl());
    app::Application::Instance().SetReachability(
        app::InternetReachability::ReachableViaLocalAreaNetwork);

    SaveAcceptedPlayer();
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    PlayerData& data = PlayerData::Instance();
    const auto ads = [&data] { return data.GetAdsWatched24H(); };

    // Before the server has answered the clock is the device's: an ad of the server's "now" is
    // two days old.
    ASSERT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::NotSynced);
    data.AdsWatched.Add(AdHistory(serverNow, AdPlacement::Drill));
    EXPECT_TRUE(ads().empty());
    // On the server's clock the ad just added would be minutes old at most and would count, so it
    // has to go before the lists below are compared.
    data.AdsWatched = rx::ReactiveCollection<AdHistory>();

    // The answer comes over a real connection, which stepping the engine's frames does not speed
    // up, so each round also sleeps. 2000 rounds of 5 ms give the server at least 10 seconds
    // before the test fails.
    for (int frame = 0;
         frame < 2000 && ServerTimeService::Status().Value() != TimeSyncStatus::Synced; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        h.Frame();
    }
    ASSERT_EQ(ServerTimeService::Status().Value(), TimeSyncStatus::Synced);

    // On the server's clock: an ad of its "now" and one of 23 hours before count, one of 25
    // hours before does not.
    const std::int64_t now = ServerTimeService::NowTicks();
    const AdHistory fresh(now, AdPlacement::DailyDouble);
    const AdHistory earlier(now - 23 * kHour, AdPlacement::KeyChest);
    const AdHistory stale(now - 25 * kHour, AdPlacement::HammerTime);
    // The stale ad goes in between the two that count. The expected list then shows that the
    // window drops an entry from the middle and keeps the others in the order they were added, not
    // in order of time.
    for (const AdHistory& ad : {fresh, stale, earlier}) data.AdsWatched.Add(ad);
    const std::vector<AdHistory> counted = {fresh, earlier};
    EXPECT_EQ(ads(), counted);

    // The save keeps the two that count.
    bool written = false;
    // `written` is filled in by reference when the outcome of the write is known, so it is looked
    // at after the flush, as is the file.
    SaveLoad::Instance().Save(data, "test",
                              [&written](const app::FileWriter::Outcome& o) { written = o.written; });
    ASSERT_TRUE(app::FileWriter::Instance().Flush());
    ASSERT_TRUE(written);
    // The times are compared as text, the form in which the save holds them. A missing list gives
    // an empty result and an entry without a time gives "?", so a changed format shows up as a
    // failed comparison and not as a crash.
    const auto savedTimes = [](const io::Json& document) {
        std::vector<std::string> times;
        const io::Json* watched = document.Find("AdsWatched");
        if (watched == nullptr) return times;
        for (const io::Json& entry : watched->Elements()) {
            const io::Json* time = entry.Find("Time");
            times.push_back(time != nullptr ? time->Text() : "?");
        }
        return times;
    };
    const std::vector<std::string> countedTimes = {std::to_string(fresh.TimeStamp),
                                                   std::to_string(earlier.TimeStamp)};
    EXPECT_EQ(savedTimes(SaveLoad::Instance().LoadToJSON(SaveLoad::SAVE_FILE)), countedTimes);

    // A restart reads the save into the record again and writes its backup, on the same clock.
    SceneLoadHelper::LoadInitScene();
    // Right after the restart is asked for, the last ending can still be that of the first pass,
    // and waiting for the first scene would then return at once. The second Services step proves
    // that the new pass has come past loading.
    for (int frame = 0; frame < 600 && Count(Step::Services) < 2; ++frame) h.Frame();
    ASSERT_EQ(Count(Step::Services), 2);
    ASSERT_TRUE(h.RunUntilFirstScene());
    EXPECT_EQ(data.AdsWatched.Items(), counted);
    EXPECT_EQ(ads(), counted);
    // The backup is written by the writer thread: wait for it before reading it.
    ASSERT_TRUE(app::FileWriter::Instance().Flush());
    EXPECT_EQ(savedTimes(SaveLoad::Instance().LoadToJSON(SaveLoad::BAK_FILE)), countedTimes);
}

TEST_F(StartupSequenceTests,
       TheAdProvidersAreBuiltFromTheShippedTablesAndTheServiceTakesTheirList) {
    SaveAcceptedPlayer();
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    const auto& list = FlooredProvidersFactory::Instance().FlooredAdProviders();
    EXPECT_EQ(AdService::Instance().Providers(), list) << "the same list object";
    // Each entry by its network, and a delegate's zone and the floor it was given.
    std::vector<std::string> entries;
    for (const auto& provider : *list) {
        std::string entry(ToString(provider->NetworkId()));
        // The cast gives null for a provider that is not a delegate, which is then listed by its
        // network name alone. A delegate adds its zone and floor, as in
        // "Facebook/rewarded_mid/25". The comparison covers the order of the list as well as its
        // entries.
        if (const auto* delegate = dynamic_cast<const AdProviderDelegate*>(provider.get())) {
            entry += "/" + delegate->Zone().Value().value_or("") + "/" +
                     std::to_string(delegate->MaxFloor());
        }
        entries.push_back(entry);
    }
    EXPECT_EQ(entries,
              (std::vector<std::string>{"AdMob", "Corvane", "Facebook/rewarded_high/50",
                                        "Facebook/rewarded_mid/25", "Facebook/rewarded_low/8",
                                        "AdColony/rewarded_high/40"}));
}

TEST_F(StartupSequenceTests, TheProgressBarFollowsTheBackgroundLoad) {
    SaveAcceptedPlayer();
    h.Launch();
    std::vector<float> shown;
    for (int i = 0; i < 200 && MainLoader::LastEnding() != MainLoader::Ending::FirstSceneLoaded;
         ++i) {
        h.Frame();
        // Looked up again in every frame, because the manager and its slider belong to a scene:
        // frames before that scene is loaded add no value, and a pointer kept across a scene
        // change could point to a destroyed object.
        if (auto* manager = h.engine.FindObjectOfType<InitializationManager>()) {
            if (auto* slider = manager->ProgressSlider.Get()) shown.push_back(slider->value());
        }
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0.0f);
    EXPECT_GT(shown.back(), 0.0f);
    EXPECT_LE(shown.back(), 1.0f);
    // Equal neighbours count as sorted, so the bar may stand still between frames but may not move
    // back.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(StartupSequenceTests, ANewPlayerIsAskedForTheTermsAndTheGameWaitsForTheAnswer) {
    h.Launch();
    // 120 frames are 2 seconds of engine time, enough to reach the terms and then stand there. The
    // checks that follow tell a sequence that waits from one that has gone on to a game scene.
    h.Frames(120);
    EXPECT_EQ(MainLoader::LastStep(), Step::TermsGate);
    EXPECT_EQ(h.ActiveScene(), "Initialize");
    ASSERT_EQ(h.dialogs.OpenDialogs().size(), 1u);
    EXPECT_EQ(h.dialogs.OpenDialogs()[0].title,
              LocalizationService::Instance().Text("System.PrivacyPolicy.Title").value_or("?"));

    ASSERT_TRUE(AcceptTerms());
    EXPECT_EQ(PlayerData::Instance().AcceptedVersion,
              GameSettings::Instance().MinimumAcceptedVersion);
    // The small limit of 30 frames makes sure that the answer itself lets the start-up go on, with
    // no long wait after it.
    ASSERT_TRUE(h.RunUntilFirstScene(30));
    h.Frame();
    EXPECT_EQ(h.ActiveScene(), "Main");
}

TEST_F(StartupSequenceTests, TheAnalyticsServicesStartOncePerProcessAlsoThroughARestart) {
    sdk::AnalyticsLocal analytics;
    sdk::AttributionLocal attribution;
    sdk::Analytics* previousAnalytics = sdk::Analytics::SetCurrent(&analytics);
    sdk::Attribution* previousAttribution = sdk::Attribution::SetCurrent(&attribution);
    SaveAcceptedPlayer();
    // The remote value differs from the shipped settings and so forces one restart. The start-up
    // then runs twice in one process, and the counts of one below show that the second pass did
    // not start the services again.
    h.remote.SetRemoteValues({{"balance", Message(R"({"MaxBoosterPurchaseAmount":33})")}});
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    h.Frame();
    ASSERT_EQ(MainLoader::RestartsForConfigChange(), 1);

    EXPECT_EQ(attribution.Starts(), 1);
    EXPECT_EQ(attribution.CustomerUserId(), PlayerData::Instance().PlayerId.value_or(""));
    EXPECT_EQ(analytics.CollectionSwitches(), std::vector<bool>{true});
    EXPECT_EQ(analytics.UserIdSets(), 2) << "the service's start and the layer's";
    EXPECT_EQ(analytics.EventsNamed("Session_Started").size(), 1u);
    ASSERT_FALSE(analytics.Events().empty());
    EXPECT_EQ(analytics.Events().front().name, "Session_Started");
    EXPECT_EQ(analytics.UserProperties().at("Build_Number").value, "1.0.0");
    EXPECT_EQ(analytics.UserProperties().at("Build_Number").sets, 1);
    sdk::Analytics::SetCurrent(previousAnalytics);
    sdk::Attribution::SetCurrent(previousAttribution);
}

TEST_F(StartupSequenceTests, AChangedRemoteConfigurationReplacesTheCacheAndRestartsOnce) {
    SaveAcceptedPlayer();
    h.remote.SetRemoteValues({{"balance", Message(R"({"MaxBoosterPurchaseAmount":33})")}});
    h.CountLoads("Initialize");
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    h.Frame();

    EXPECT_EQ(h.ActiveScene(), "Main");
    EXPECT_TRUE(h.log.Contains("Override configs and restart game"));
    EXPECT_EQ(MainLoader::RestartsForConfigChange(), 1);
    // The launch loads the scene once and the restart once more, so two loads mean a single
    // restart. The second pass fetches the same values, finds them already in the cache and goes
    // on.
    EXPECT_EQ(h.Loads(), 2) << "one restart";
    EXPECT_EQ(Count(Step::Environment), 2);
    EXPECT_EQ(GameSettings::Instance().MaxBoosterPurchaseAmount, 33) << "read after the restart";
    // The cache file is named after the part of the message it holds, not after the remote key
    // "balance" that brought it.
    EXPECT_EQ(h.CacheFiles(), std::vector<std::string>{"Settings"});
    EXPECT_EQ(h.remote.FetchCount(), 2) << "each pass fetches";

    // The next process finds the same configuration: no restart.
    h.NewProcess();
    // The recorded steps and the log belong to the fixture and not to the simulated process, so
    // they still hold the first run. Left as they are, its restart would be counted against the
    // second.
    steps.clear();
    h.log.Clear();
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    EXPECT_FALSE(h.log.Contains("Override configs and restart game"));
    EXPECT_EQ(Count(Step::Environment), 1);
    EXPECT_EQ(GameSettings::Instance().MaxBoosterPurchaseAmount, 33);
}

TEST_F(StartupSequenceTests, ARemoteTableWithABadCellLeavesTheGameOnTheShippedTables) {
    SaveAcceptedPlayer();
    std::string biomes = testing::StartupHarness::Shipped("biomes");
    // Overwrites the five characters of one numeric cell with text. The shipped table has to
    // contain 0.952: if it did not, the search would give npos and replace would throw. The same
    // number is expected at the end as proof that the shipped table is in use.
    biomes.replace(biomes.find("0.952"), 5, "lots");
    std::string escaped;
    // Raw tabs and line ends are not allowed inside a JSON string, so they are escaped. Without
    // this the message would be refused as JSON and the bad cell would not be reached. Quotes and
    // backslashes are passed on unescaped, so the table must not contain them.
    for (char c : biomes) {
        if (c == '\t')
            escaped += "\\t";
        else if (c == '\n')
            escaped += "\\n";
        else if (c != '\r')
            escaped += c;
    }
    h.remote.SetRemoteValues({{"tables", R"({"Config":{"biomes":")" + escaped + "\"}}"}});
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    h.Frame();

    EXPECT_EQ(h.ActiveScene(), "Main");
    EXPECT_EQ(Count(Step::Environment), 1) << "nothing was replaced, so no restart";
    EXPECT_TRUE(h.log.Contains("Remote configuration not applied"));
    EXPECT_TRUE(h.CacheFiles().empty());
    ASSERT_TRUE(Economies::Instance().Biomes());
    EXPECT_FLOAT_EQ(Economies::Instance().Biomes()->at(0).BlockHP.ToFloat(), 0.952f);
}

TEST_F(StartupSequenceTests, ACacheWhoseTablesDoNotLoadIsClearedAndTheShippedTablesAreUsed) {
    SaveAcceptedPlayer();
    // A cache as an earlier run could have left it: a table that no longer reads.
    StringCache::Instance().Cache("biomes", "BiomeIndex\tChunk\nnot\ta number\n");
    // This entry is readable by itself. It has to go all the same, because the cache is cleared as
    // a whole and not table by table.
    StringCache::Instance().Cache("Settings", R"({"MaxBoosterPurchaseAmount":44})");
    // Drops the cache held in memory and keeps the data folder, so the start-up has to read the
    // two planted entries from the disk.
    h.NewProcess();
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    h.Frame();

    EXPECT_EQ(h.ActiveScene(), "Main");
    EXPECT_TRUE(h.log.Contains("Configuration tables do not load"));
    EXPECT_TRUE(h.CacheFiles().empty());
    ASSERT_TRUE(Economies::Instance().Biomes());
    EXPECT_FLOAT_EQ(Economies::Instance().Biomes()->at(0).BlockHP.ToFloat(), 0.952f);
    // The settings of the cleared cache went with it.
    EXPECT_EQ(GameSettings::Instance().MaxBoosterPurchaseAmount,
              GameSettings().MaxBoosterPurchaseAmount);
}

TEST_F(StartupSequenceTests, ShippedTablesThatDoNotLoadStopTheStartUpBeforeAnyGameScene) {
    const std::string shipped = h.engine.Resources().LoadText("Config/biomes").value_or("");
    // Without a valid signature to begin with, the first case below would fail for another reason
    // than its added row.
    ASSERT_TRUE(MessageSigner::Verify(shipped));
    const std::string content = MessageSigner::Content(shipped);
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The first case adds a row without signing again, so the text no longer matches its
    // signature. The second signs the text with the bad row in it, so the signature holds and
    // reading the cells has to find the fault.
    const Case cases[] = {
        {"an edited table under its old signature", shipped + "0\t999\t1\t1\t1\t1\t1\t1\n",
         "Tampered content for: biomes"},
        {"a signed table with a bad cell",
         MessageSigner::Sign(content + "0\tnot a chunk\t1\t1\t1\t1\t1\t1\n"), "biomes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the loader's first state, so the ending and message checked below
        // cannot be those of the case before.
        h.NewProcess();
        SaveAcceptedPlayer();
        h.engine.Resources().RegisterText("Config/biomes", c.text);
        // A capture for this case alone, so that the count of one error line is not mixed up with
        // the other case.
        io::LogCapture log;
        h.Launch();
        h.Frames(200);

        EXPECT_EQ(MainLoader::LastEnding(), MainLoader::Ending::TablesFailed);
        EXPECT_EQ(MainLoader::LastStep(), Step::EconomyTables);
        EXPECT_EQ(h.ActiveScene(), "Initialize");
        const std::string& message = MainLoader::FailureMessage();
        EXPECT_TRUE(message.starts_with("The game cannot start: the shipped configuration tables"))
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        // One line, logged once.
        EXPECT_EQ(message.find('\n'), std::string::npos);
        const auto errors = log.Messages(io::LogLevel::Error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), message), 1);
    }
    // A sound install starts again.
    h.engine.Resources().RegisterText("Config/biomes", shipped);
    // The engine and the texts registered with it outlive a new process, which is why the shipped
    // table had to be registered again before this point. The player saved in the loop is still in
    // the data folder, so no terms question holds up this start.
    h.NewProcess();
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    EXPECT_TRUE(MainLoader::FailureMessage().empty());
}

TEST_F(StartupSequenceTests, AFetchThatDoesNotAnswerHoldsTheStartUpForTenSeconds) {
    SaveAcceptedPlayer();
    h.remote.SetOutcome(sdk::RemoteConfigLocal::Outcome::Hold);
    h.Launch();
    double waitBegan = -1.0;
    // Measures engine time, not real time, from the step that begins the wait to the step after
    // it. The tolerance of 0.05 seconds is three frames at 60 a second.
    MainLoader::SetStepListener([&](Step step) {
        if (step == Step::WaitForRemote) waitBegan = h.engine.realtimeSinceStartup();
        if (step == Step::ConfigChange) {
            EXPECT_NEAR(h.engine.realtimeSinceStartup() - waitBegan, 10.0, 0.05);
        }
    });
    // The wait alone takes about 600 frames, 10 seconds at 60 a second, so the limit of 1200
    // leaves as much again for the other steps.
    ASSERT_TRUE(h.RunUntilFirstScene(1200));
    // The value starts at -1, so this fails if the wait step was not heard at all.
    EXPECT_GE(waitBegan, 0.0);
    // The fetch is still unanswered here, which shows that the start-up went on without it. The
    // harness releases it when it is destroyed.
    EXPECT_EQ(h.remote.HeldCount(), 1u);
}

TEST_F(StartupSequenceTests, AnAppOlderThanTheMinimumStaysBehindTheForcedUpdate) {
    SaveAcceptedPlayer();
    StringCache::Instance().Cache("Settings", R"({"MinimumSupportedVersionAndroid":"1.10"})");
    PlayerData::Instance().StringCacheCrc32 = 0;
    h.NewProcess();
    // 1.5 is below 1.10 because 5 is less than 10 when components are compared as numbers;
    // compared as text it would pass. The harness puts the previous version back.
    app::Application::Instance().SetVersion("1.5");
    h.Launch();
    h.Frames(200);

    EXPECT_EQ(MainLoader::LastEnding(), MainLoader::Ending::ForcedUpdate);
    EXPECT_EQ(h.ActiveScene(), "Initialize");
    ASSERT_EQ(h.dialogs.OpenDialogs().size(), 1u);
    EXPECT_EQ(h.dialogs.OpenDialogs()[0].kind, sdk::NativeDialogsLocal::Kind::Message);
    // Closing it opens the store and shows it again.
    ASSERT_TRUE(h.dialogs.RespondLatest(sdk::NativeDialogsLocal::Answer::Button));
    EXPECT_EQ(h.bridge.OpenedUris(),
              std::vector<std::string>{GameSettings::Instance().AndroidUpdateUrl});
    EXPECT_EQ(h.dialogs.OpenDialogs().size(), 1u);
    // Some more frames after the dialog was closed show that closing it does not let the sequence
    // go on.
    h.Frames(10);
    EXPECT_EQ(h.ActiveScene(), "Initialize");
}

TEST_F(StartupSequenceTests, OldCachedSettingsClearTheCacheAndRestartOnce) {
    SaveAcceptedPlayer();
    // 2 is the highest data version that counts as old. The first pass reads these settings,
    // clears the cache and restarts; the second finds no cache and runs on the defaults, so the 55
    // is gone and the scene has been loaded twice.
    StringCache::Instance().Cache("Settings", R"({"DataVersion":2,"MaxBoosterPurchaseAmount":55})");
    h.NewProcess();
    h.CountLoads("Initialize");
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    EXPECT_EQ(MainLoader::RestartsForOldCache(), 1);
    EXPECT_EQ(h.Loads(), 2);
    EXPECT_TRUE(h.CacheFiles().empty());
    EXPECT_EQ(GameSettings::Instance().DataVersion, GameSettings::DATA_VERSION);
    EXPECT_EQ(GameSettings::Instance().MaxBoosterPurchaseAmount,
              GameSettings().MaxBoosterPurchaseAmount);
}

TEST_F(StartupSequenceTests, RemoteSettingsThatKeepAskingForRestartsRestartAtMostOncePerReason) {
    // The remote configuration itself carries an old data version: its cache is "too old" at
    // every pass, and replacing it again is a "change" at every pass.
    SaveAcceptedPlayer();
    h.remote.SetRemoteValues({{"old", Message(R"({"DataVersion":1})")}});
    h.CountLoads("Initialize");
    h.Launch();
    ASSERT_TRUE(h.RunUntilFirstScene());
    h.Frame();
    EXPECT_EQ(h.ActiveScene(), "Main");
    EXPECT_EQ(MainLoader::RestartsForConfigChange(), 1);
    EXPECT_EQ(MainLoader::RestartsForOldCache(), 1);
    // One load for the launch, one for the restart after the changed configuration and one for the
    // restart after the old cache: 1 + 1 + 1 = 3. Each reason is counted separately and used once;
    // without that limit the two would set each other off again at every pass.
    EXPECT_EQ(h.Loads(), 3);
}

TEST_F(StartupSequenceTests, WithoutUsablePlayServicesTheSequenceWaitsForAResumeAtWhichTheyAre) {
    SaveAcceptedPlayer();
    const std::string checker = ProductSettings::Instance().PlayServicesCheckerClass();
    h.bridge.SetStaticBool(checker, "checkPlayServices", false);
    h.Launch();
    h.Frames(30);
    // The check comes before the first step, so a start-up that is held there has reported
    // nothing.
    EXPECT_TRUE(steps.empty());

    auto& app = app::Application::Instance();
    app.NotifyPause(true);
    app.NotifyPause(false);  // still not usable
    h.Frames(5);
    EXPECT_TRUE(steps.empty());

    h.bridge.SetStaticBool(checker, "checkPlayServices", true);
    app.NotifyPause(true);
    EXPECT_TRUE(steps.empty()) << "a pause is not a return";
    app.NotifyPause(false);
    // The return to the app runs the first step at once, inside the call and without a frame in
    // between. It is exactly one step because the environment step has a frame to itself.
    EXPECT_EQ(steps.size(), 1u);
    ASSERT_TRUE(h.RunUntilFirstScene());
    // Play services are usable at this resume too, so what keeps the sequence from starting again
    // is that it has already run.
    app.NotifyPause(true);
    app.NotifyPause(false);
    EXPECT_EQ(Count(Step::Environment), 1) << "later resumes start nothing";
}

}  // namespace
}  // namespace delve
