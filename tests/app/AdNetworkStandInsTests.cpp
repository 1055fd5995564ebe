// A seeded game of the scripted player over the four stand-in ad networks at half fill, in
// process: the mediation built from the shipped ad tables as the start-up builds it, "Main" from
// its installers (the ad runner, the preload cachers, AdColony's late start), and what every ad
// the player asks for does.
#include "app/AdNetworkStandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/player/ScriptedPlayer.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "economy/heroes/HeroStateFactory.h"
#include "services/ads/AdRunner.h"
#include "services/ads/AdService.h"
#include "services/ads/providers/AdColonyProvider.h"
#include "services/ads/providers/FlooredProvidersFactory.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "tests/app/player/MainSceneTest.h"
#include "tests/core/config/TestProduct.h"

namespace delve::app {
namespace {

// The placements whose owners offer an ad only once its wait is over.
const std::set<AdPlacement> kPaced = {AdPlacement::DailyDouble, AdPlacement::HammerTime,
                                      AdPlacement::KeyChest, AdPlacement::Drill,
                                      AdPlacement::LevelSkip};

class MediatedGameTest : public player::testing::MainSceneTest {
protected:
    MediatedGameTest() {
        AdService::DestroyInstanceForTests();
        FlooredProvidersFactory::DestroyInstanceForTests();
        AdColonyProvider::DestroyInstanceForTests();
        standIns.SetFill(0.5, 11);
        NewGameAt(40);
        // Every skill unlocked: their ads are offered while they cool down.
        HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(100);
        m_previousSave =
            AdService::SetSaveRequest([this](const std::string& r) { saves.push_back(r); });
        FlooredProvidersFactory::Instance().Init();
        AdService& service = AdService::Instance();
        service.Init();
        saves.clear();
        m_started = service.AdStarted().Subscribe([this](const AdWatched& r) { Started(r); });
        m_results = service.AdResults().Skip(1).Subscribe(
            [this](const AdWatched& r) { results.push_back(r); });
        StartMain();
    }
    ~MediatedGameTest() override {
        m_started.Dispose();
        m_results.Dispose();
        AdService::SetSaveRequest(m_previousSave);
        AdService::DestroyInstanceForTests();
        FlooredProvidersFactory::DestroyInstanceForTests();
        AdColonyProvider::DestroyInstanceForTests();
    }

    // What the mediation held as the attempt started.
    void Started(const AdWatched& record) {
        started.push_back(record);
        std::int32_t highest = 0;
        for (const auto& provider : *FlooredProvidersFactory::Instance().FlooredAdProviders()) {
            if (provider->AdsReady().Value())
                highest = std::max(highest, provider->FloorValue().Value());
        }
        highestReady.push_back(highest);
        if (kPaced.contains(record.placement)) {
            waitAtStart.push_back(AdRunner::Instance()->GetNextTimeToShowAd(record.placement));
        }
    }
    void Play(player::ScriptedPlayer& player, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 60.0);
            player.AfterFrame();
        }
    }

    testing::ScopedProduct product;
    AdNetworkStandIns standIns;
    std::vector<std::string> saves;
    std::vector<AdWatched> started;
    std::vector<std::int32_t> highestReady;
    std::vector<std::int64_t> waitAtStart;
    std::vector<AdWatched> results;

private:
    AdService::SaveRequest m_previousSave;
    rx::Disposable m_started;
    rx::Disposable m_results;
};

TEST_F(MediatedGameTest, EveryAdThePlayerAsksForIsTheBestReadyOneSavedPacedAndPaidOnce) {
    const int chunkBefore = PlayerData::Instance().MainChunk.Value();
    player::ScriptedPlayer player(engine, 5);
    player.SetScreenCovered([this] { return standIns.AdOnScreen(); });
    Play(player, 15 * 60 * 60);
    // An ad still on screen when the quarter hour ends plays out, and its outcome arrives, before
    // the count.
    for (int i = 0; i < 60 * 60 && (standIns.AdOnScreen() || results.size() < started.size()); ++i)
        Play(player, 1);

    ASSERT_GE(started.size(), 10u) << "the player watched ads";
    std::set<AdNetwork> networks;
    for (std::size_t i = 0; i < started.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(started[i].floorValue, 0);
        EXPECT_EQ(started[i].floorValue, highestReady[i]) << "the ready ad with the highest floor";
        networks.insert(started[i].network);
    }
    EXPECT_EQ(networks.size(), 4u) << "half fill spreads the ads over the four networks";
    // The placements' owners count their wait in whole seconds cut toward zero, so an ad may
    // start within the last second of its wait, never earlier.
    constexpr std::int64_t kOneSecond = 10'000'000;
    for (std::int64_t wait : waitAtStart)
        EXPECT_LT(wait, kOneSecond) << "a paced ad before the last second of its wait";

    // Each start and each outcome saved with its reason, in order.
    std::map<AdPlacement, int> finished;
    for (const AdWatched& s : started) {
        const std::string head =
            "ads_" + std::string(ToString(s.network)) + "_" + AdService::PlacementName(s.placement);
        EXPECT_NE(std::find(saves.begin(), saves.end(), head), saves.end()) << head;
    }
    for (const AdWatched& result : results) {
        const std::string reason = "ads_" + std::string(ToString(result.network)) + "_" +
                                   AdService::PlacementName(result.placement) + "_result;" +
                                   std::string(ToString(result.result));
        EXPECT_NE(std::find(saves.begin(), saves.end(), reason), saves.end()) << reason;
        if (result.result == V2PShowResult::Finished) ++finished[result.placement];
    }
    EXPECT_EQ(results.size(), started.size()) << "every ad the networks filled ended";
    int total = 0;
    for (const auto& [placement, count] : finished) total += count;
    EXPECT_EQ(total, static_cast<int>(started.size())) << "every shown ad played to its reward";
    EXPECT_EQ(PlayerData::Instance().AdsInLifetime, total) << "each finished ad counted once";
    // The history holds the paced placements within their caps.
    for (AdPlacement placement : kPaced) {
        const auto rows = Economies::Instance().AdFrequencies();
        int cap = 100;
        for (const auto& row : *rows) {
            if (row.Placement == placement) {
                cap = row.DailyCap;
                break;
            }
        }
        int entries = 0;
        for (const AdHistory& entry : PlayerData::Instance().AdsWatched.Items())
            if (entry.Placement == placement) ++entries;
        EXPECT_LE(entries, cap) << AdService::PlacementName(placement);
    }
    EXPECT_GT(PlayerData::Instance().MainChunk.Value(), chunkBefore + 5) << "the run went on";
}

TEST_F(MediatedGameTest, ReturningFromTheGambleSceneAfterAFinishedAdGrantsNothingAgain) {
    player::ScriptedPlayer player(engine, 5);
    player.SetScreenCovered([this] { return standIns.AdOnScreen(); });
    for (int i = 0; i < 20 * 60 * 60 && PlayerData::Instance().AdsInLifetime == 0; ++i) {
        engine.Step(1.0 / 60.0);
        player.AfterFrame();
    }
    ASSERT_GT(PlayerData::Instance().AdsInLifetime, 0);
    engine.StepFrames(120);
    const std::int32_t counted = PlayerData::Instance().AdsInLifetime;
    const std::size_t history = PlayerData::Instance().AdsWatched.Count();
    ASSERT_EQ(AdService::Instance().AdResults().Value().result, V2PShowResult::Finished);

    SceneLoadHelper::LoadGamblingScene();
    ASSERT_GT(StepUntil("TimeMachine", 200), 0);
    SceneLoadHelper::LoadMainScene();
    ASSERT_GT(StepUntil("Main", 200), 0);
    engine.StepFrames(10);
    EXPECT_EQ(PlayerData::Instance().AdsInLifetime, counted);
    EXPECT_EQ(PlayerData::Instance().AdsWatched.Count(), history);
    EXPECT_FALSE(AdRunner::Instance()->ShowPending().Value());
}

}  // namespace
}  // namespace delve::app
