/*
 * Drives the ad runner from a request through the ad service and a scripted network to the streams
 * a feature listens to, and checks what is written to the player data on the way. A show's result
 * arrives after ShowAd has returned, so the tests ask, step frames and then read the heard
 * outcomes, the history and the counters. The runner and its listeners belong to a scene: entering
 * another one releases them, and late results must then grant nothing. The wait before the next ad
 * is worked out from the history and the frequency table's daily cap and cooldown in minutes.
 */
#include "services/ads/AdRunner.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/sdk/ads/CorvaneClient.h"
#include "tests/services/ads/AdTesting.h"
#include "tests/services/ads/FakeFlooredProvider.h"

namespace delve {
namespace {

using sdk::AdOutcome;

// The runner in a scene of its own, with a feature that notes every outcome it hears.
class AdRunnerTest : public testing::AdTest {
protected:
    AdRunnerTest() {
        SceneLoader::ResetProcessStateForTests();
        engine.Scenes().Register("Initialize", [](engine::Scene&) {});
        engine.Scenes().Register("Other", [](engine::Scene&) {});
        EnterScene("Initialize");
    }
    ~AdRunnerTest() override {
        SingletonManager::ReleaseAll();
        SceneLoader::ResetProcessStateForTests();
    }

    // Loads a scene with its loader and builds the runner there, listening as a feature would.
    AdRunner& EnterScene(const char* scene) {
        // The order is needed: the old singletons, runner included, go before the scene changes,
        // the step lets the load finish, and the loader must exist before the subscriptions, which
        // are tied to it.
        SingletonManager::ReleaseAll();
        engine.Scenes().LoadScene(scene);
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        AdRunner& runner = AdRunner::Construct();
        const auto note = [this](const char* outcome) {
            // Captures the outcome pointer by value; it points to a string literal, so it stays
            // valid for as long as the subscription lives.
            return [this, outcome](AdPlacement p) {
                heard.push_back(std::string(outcome) + ":" + AdService::PlacementName(p));
            };
        };
        runner.AdPlacementFinished().Subscribe(note("finished")).AddTo(SceneLoader::Instance());
        runner.AdPlacementSkipped().Subscribe(note("skipped")).AddTo(SceneLoader::Instance());
        runner.AdPlacementFailed().Subscribe(note("failed")).AddTo(SceneLoader::Instance());
        return runner;
    }
    static std::vector<AdHistory> History() { return PlayerData::Instance().AdsWatched.Items(); }

    std::vector<std::string> heard;
};

TEST_F(AdRunnerTest, EachOutcomeReachesItsStreamOnceAndOnlyAFinishedAdIsRecorded) {
    struct Case {
        bool available;
        std::vector<AdOutcome> script;
        std::vector<std::string> heard;
        std::size_t recorded;
    };
    // In the last case a finish is scripted but no ad is available, so the request itself fails
    // and nothing is recorded.
    const Case cases[] = {
        {true, {AdOutcome::Finished}, {"finished:Drill"}, 1},
        {true, {AdOutcome::Skipped}, {"skipped:Drill"}, 0},
        {true, {AdOutcome::Failed}, {"failed:Drill"}, 0},
        {false, {AdOutcome::Finished}, {"failed:Drill"}, 0},
    };
    SetFrequencies("Drill\t5\t10\n");
    AdRunner& runner = *AdRunner::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard.front() + (c.available ? "" : " without an ad"));
        // Drops what an earlier case may have left queued, so that each case plays its own script.
        network.Clear();
        heard.clear();
        PlayerData::Instance().AdsWatched.Clear();
        PlayerData::Instance().AdsInSession = 0;
        mediation.SetAvailable(c.available);
        for (AdOutcome o : c.script) network.QueueOutcome(o);

        runner.ShowAd(AdPlacement::Drill);
        // The wait is raised inside ShowAd, but the outcome comes with a later frame.
        EXPECT_TRUE(runner.ShowPending().Value());
        EXPECT_TRUE(heard.empty());
        Frames(3);
        EXPECT_FALSE(runner.ShowPending().Value());
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(History().size(), c.recorded);
        EXPECT_EQ(PlayerData::Instance().AdsInSession, static_cast<std::int32_t>(c.recorded));
    }
}

TEST_F(AdRunnerTest, AFinishedAdIsInTheHistoryBeforeItsOwnerGrants) {
    SetFrequencies("KeyChest\t5\t10\n");
    mediation.SetFinishEveryAd(true);
    AdRunner& runner = *AdRunner::Instance();
    // Set inside the callback: 1 means the entry was written before the stream fired, 0 that it
    // came later or that nothing was heard.
    std::size_t seenByOwner = 0;
    runner.AdPlacementFinished()
        .Subscribe([&](AdPlacement) { seenByOwner = History().size(); })
        .AddTo(SceneLoader::Instance());
    runner.ShowAd(AdPlacement::KeyChest);
    Frames(2);
    EXPECT_EQ(seenByOwner, 1u);
    EXPECT_EQ(History()[0], AdHistory(environment.Now(), AdPlacement::KeyChest));
}

TEST_F(AdRunnerTest, AResultNoFeatureOfTheSceneAskedForGrantsNothing) {
    mediation.SetFinishEveryAd(true);
    AdRunner& runner = *AdRunner::Instance();
    AdService::Instance().ShowAd(AdPlacement::HammerTime);  // not through the runner
    runner.ShowAd(AdPlacement::None);                       // no placement: nothing is asked
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(History().empty());
    // The unasked result is not counted either, and the one show below is HammerTime's, since None
    // never reached the network.
    EXPECT_EQ(PlayerData::Instance().AdsInLifetime, 0);
    EXPECT_FALSE(runner.ShowPending().Value());
    EXPECT_EQ(network.Shows().size(), 1u);
    EXPECT_TRUE(log.Contains("did not ask for"));
}

TEST_F(AdRunnerTest, AResultAfterTheAskingSceneWasReleasedGrantsNothing) {
    mediation.SetAvailable(true);
    AdRunner::Instance()->ShowAd(AdPlacement::DailyDouble);  // stays open: nothing scripted
    Frames();

    AdRunner& next = EnterScene("Other");  // the first scene and its runner are gone
    const std::vector<std::string> before = heard;
    EXPECT_TRUE(before.empty());
    // The old scene's ad is still open in the network, which outlives the scene, and finishes
    // under a runner that never asked for it.
    ASSERT_TRUE(network.CompleteOpen(AdOutcome::Finished));
    Frames(2);
    EXPECT_TRUE(heard.empty()) << "neither the old scene's features nor the new scene's hear it";
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(next.ShowPending().Value());

    network.QueueOutcome(AdOutcome::Finished);
    next.ShowAd(AdPlacement::DailyDouble);  // the new scene's own ad still counts
    Frames(2);
    EXPECT_EQ(heard, std::vector<std::string>{"finished:DailyDouble"});
}

TEST_F(AdRunnerTest, ANewRunnerDoesNotTakeTheOutcomeTheServiceStillHolds) {
    mediation.SetFinishEveryAd(true);
    AdRunner::Instance()->ShowAd(AdPlacement::Drill);
    Frames(2);
    ASSERT_EQ(heard.size(), 1u);
    heard.clear();
    EnterScene("Other");
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(History().size(), 0u) << "no row for Drill: counted, not recorded";
    // A runner that took the held outcome again would make this 2.
    EXPECT_EQ(PlayerData::Instance().AdsInLifetime, 1);
}

TEST_F(AdRunnerTest, TwoAttemptsInFlightArePendingUntilTheNextResultAndEachGrantsItsOwn) {
    // A second network with a better ad once the first one's show is on screen.
    auto better = std::make_shared<testing::FakeFlooredProvider>(AdNetwork::AdMob, "high", 60);
    // Not ready yet, so TNT goes to the first network; once this one is ready, Drill goes to it.
    mediation.AddProviders({better});
    AdRunner& runner = EnterScene("Other");
    mediation.SetAvailable(true);
    runner.ShowAd(AdPlacement::TNT);  // stays on screen: nothing scripted
    Frames(3);
    EXPECT_TRUE(runner.ShowPending().Value());
    EXPECT_TRUE(heard.empty());

    better->SetReady(true);
    runner.ShowAd(AdPlacement::Drill);
    // Drill's result comes first although TNT was asked first, so a result must be matched to its
    // own attempt and not to the order of asking.
    better->Finish(V2PShowResult::Finished);
    Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"finished:Drill"})
        << "the open TNT ad grants nothing";
    EXPECT_FALSE(runner.ShowPending().Value()) << "any result ends the wait";

    // ShowPending is already false here, yet TNT still reaches its stream: the flag does not
    // decide what is granted.
    ASSERT_TRUE(network.CompleteOpen(AdOutcome::Finished));
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"finished:Drill", "finished:TNT"}));
}

TEST_F(AdRunnerTest, AShowThatNeverEndsStaysPendingAndGrantsNothing) {
    mediation.SetAvailable(true);
    AdRunner& runner = *AdRunner::Instance();
    runner.ShowAd(AdPlacement::KeyChest);  // nothing scripted: never ends
    Frames(600);
    EXPECT_TRUE(runner.ShowPending().Value());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(PlayerData::Instance().AdsInLifetime, 0);
}

TEST_F(AdRunnerTest, TheWaitFollowsTheDailyCapAndTheCooldown) {
    const std::int64_t now = environment.Now();
    const std::int64_t hour = 60 * kMinute;
    struct Case {
        const char* name;
        const char* row;  // "Ads/frequencies" row of Drill, or "" for none
        std::vector<std::int64_t> agoTicks;
        std::int64_t expected;
    };
    // At the cap the wait is a day less the oldest entry's age: 1440 - 130 = 1310 minutes. Below
    // it, the cooldown less the newest entry's age: 30 - 10 = 20 minutes, or 30 - 60 = -30 once it
    // has passed. A cap of 0 works like 1, so an ad an hour old waits 23 hours. An entry exactly a
    // day old still fills a cap of 1 and gives 0; by the cooldown it would be far below zero. One
    // tick older it drops out, and the history counts as empty.
    const std::vector<Case> cases = {
        {"an empty history", "Drill\t3\t30\n", {}, 0},
        {"at the cap: until the oldest is a day old",
         "Drill\t3\t30\n",
         {130 * kMinute, 70 * kMinute, 10 * kMinute},
         (1440 - 130) * kMinute},
        {"below the cap: the cooldown from the newest",
         "Drill\t3\t30\n",
         {70 * kMinute, 10 * kMinute},
         1200 * kSecond},
        {"a passed cooldown is negative", "Drill\t3\t30\n", {hour}, -30 * kMinute},
        {"an ad this very moment waits the whole cooldown", "Drill\t3\t30\n", {0}, 30 * kMinute},
        {"a cap of 0 allows one ad a day", "Drill\t0\t30\n", {hour}, 23 * hour},
        {"an entry exactly a day old still counts", "Drill\t1\t30\n", {24 * hour}, 0},
        {"one tick older it does not", "Drill\t1\t30\n", {24 * hour + 1}, 0},
        {"no row: no wait", "", {10 * kMinute}, 0},
        {"other placements do not count", "Drill\t1\t30\nTNT\t1\t30\n", {}, 0},
    };
    AdRunner& runner = *AdRunner::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFrequencies(c.row);
        PlayerData::Instance().AdsWatched.Clear();
        // A fresh TNT entry stands in every case. Were it counted for Drill, the empty history at
        // a cap of 3 would wait 25 minutes instead of 0.
        PlayerData::Instance().AdsWatched.Add(AdHistory(now - 5 * kMinute, AdPlacement::TNT));
        for (std::int64_t ago : c.agoTicks) {
            PlayerData::Instance().AdsWatched.Add(AdHistory(now - ago, AdPlacement::Drill));
        }
        EXPECT_EQ(runner.GetNextTimeToShowAd(AdPlacement::Drill), c.expected);
    }
}

TEST_F(AdRunnerTest, AvailabilityNeedsAnAdAndAnEndedWait) {
    SetFrequencies("Drill\t3\t30\n");
    AdRunner& runner = *AdRunner::Instance();
    EXPECT_FALSE(runner.IsAvailable(AdPlacement::Drill));
    mediation.SetAvailable(true);
    EXPECT_TRUE(runner.IsAvailable(AdPlacement::Drill));
    EXPECT_FALSE(runner.IsAdReady(AdPlacement::None)) << "no placement";
    // Starts the 30-minute cooldown: IsAvailable turns false, while IsAdReady leaves the wait out
    // and stays true.
    PlayerData::Instance().AdsWatched.Add(AdHistory(environment.Now(), AdPlacement::Drill));
    EXPECT_FALSE(runner.IsAvailable(AdPlacement::Drill));
    EXPECT_TRUE(runner.IsAdReady(AdPlacement::Drill));
    // Exactly at the end of the cooldown the wait is 0, which already counts as over.
    environment.SetNow(environment.Now() + 30 * kMinute);
    EXPECT_TRUE(runner.IsAvailable(AdPlacement::Drill));
}

TEST_F(AdRunnerTest, FarTimeStampsDoNotOverflowTheWait) {
    // Drill has one entry of three, so its wait is the time until that entry plus a huge cooldown;
    // the sum passes the int64 range and is held at the maximum.
    SetFrequencies("Drill\t3\t2147483647\nTNT\t1\t30\n");
    AdRunner& runner = *AdRunner::Instance();
    PlayerData::Instance().AdsWatched.Add(
        AdHistory(std::numeric_limits<std::int64_t>::max(), AdPlacement::Drill));
    PlayerData::Instance().AdsWatched.Add(
        AdHistory(std::numeric_limits<std::int64_t>::max(), AdPlacement::TNT));
    EXPECT_EQ(runner.GetNextTimeToShowAd(AdPlacement::Drill),
              std::numeric_limits<std::int64_t>::max());
    // At the cap the wait is a day plus the time until that entry, which still fits.
    EXPECT_EQ(runner.GetNextTimeToShowAd(AdPlacement::TNT),
              24 * 60 * kMinute + (std::numeric_limits<std::int64_t>::max() - environment.Now()));
}

TEST_F(AdRunnerTest, RecordingKeepsOnlyTheNewestEntryWithoutACapAndNothingWithoutACooldown) {
    struct Case {
        const char* row;
        std::size_t entries;
    };
    // A cap of 100 is taken as no cap: three shows leave just the newest entry, where 99 keeps all
    // three. With a cooldown of 0 or no row nothing is stored, though the lifetime count still
    // reaches 3.
    const Case cases[] = {
        {"Goldfinger\t100\t15\n", 1},
        {"Goldfinger\t99\t15\n", 3},
        {"Goldfinger\t100\t0\n", 0},
        {"", 0},
    };
    mediation.SetFinishEveryAd(true);
    AdRunner& runner = *AdRunner::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SetFrequencies(c.row);
        PlayerData::Instance().AdsWatched.Clear();
        PlayerData::Instance().AdsWatched.Add(AdHistory(environment.Now(), AdPlacement::TNT));
        PlayerData::Instance().AdsInLifetime = 0;
        for (int i = 0; i < 3; ++i) {
            runner.ShowAd(AdPlacement::Goldfinger);
            Frames(2);
            // One minute is well inside the 15-minute cooldown, and still each show goes through:
            // ShowAd does not hold back for the wait, so callers have to ask IsAvailable first.
            environment.SetNow(environment.Now() + kMinute);
        }
        EXPECT_EQ(History().size(), c.entries + 1) << "the other placement's entry stays";
        EXPECT_EQ(History().front().Placement, AdPlacement::TNT);
        EXPECT_EQ(PlayerData::Instance().AdsInLifetime, 3);
    }
}

TEST_F(AdRunnerTest, CountersHoldAtTheirLargestValueAndANewSessionClearsTheSessionCount) {
    mediation.SetFinishEveryAd(true);
    // One more would overflow the 32-bit counter, so it has to stay at the maximum; the session
    // count still goes up to 1.
    PlayerData::Instance().AdsInLifetime = std::numeric_limits<std::int32_t>::max();
    AdRunner::Instance()->ShowAd(AdPlacement::Drill);
    Frames(2);
    EXPECT_EQ(PlayerData::Instance().AdsInLifetime, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(PlayerData::Instance().AdsInSession, 1);
    // The change of session number clears the count within the call, with no frame in between.
    PlayerData::Instance().SessionNumber.Value(PlayerData::Instance().SessionNumber.Value() + 1);
    EXPECT_EQ(PlayerData::Instance().AdsInSession, 0);
}

TEST_F(AdRunnerTest, ScreensFindTheRunnerAndItsFieldsByName) {
    SingletonManager::ReleaseAll();
    // Built before the new runner, which can then be found as a root context; the fixture's own
    // runner was released first.
    PropertyManager& properties = PropertyManager::Construct();
    AdRunner& runner = AdRunner::Construct();
    EXPECT_EQ(properties.RootContext(typeid(AdRunner)).As<AdRunner>(), &runner);
    const PropertyClassInfo* info = PropertyClassRegistry::Instance().Find("AdRunner");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->Field("AdReady"), nullptr);
    const PropertyFieldInfo* pending = info->Field("ShowPending");
    ASSERT_NE(pending, nullptr);
    // any_cast throws unless the field holds exactly this type. The property is a view and not a
    // snapshot: it turns true with the later ShowAd, which raises the wait even when no ad is
    // available.
    const auto bound = std::any_cast<rx::ReadOnlyReactiveProperty<bool>>(pending->read(&runner));
    EXPECT_FALSE(bound.Value());
    runner.ShowAd(AdPlacement::Drill);
    EXPECT_TRUE(bound.Value()) << "the bound field follows the runner";
}

}  // namespace
}  // namespace delve
