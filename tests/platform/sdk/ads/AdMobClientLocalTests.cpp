#include "platform/sdk/ads/AdMobClientLocal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/rx/FrameLoop.h"
#include "tests/platform/sdk/ads/StandInTesting.h"

namespace delve::sdk {
namespace {

// The stand-in on a frame loop of its own, one game and real second per frame, and an ad whose
// handlers note what they heard and on which thread.
class AdMobClientLocalTest : public testing::StandInTest {
protected:
    AdMobClientLocalTest() { client.Initialize("app"); }

    std::shared_ptr<AdMobRewardedAd> Ad(const std::string& unit) {
        auto ad = client.CreateRewardedAd(unit);
        ad->SetOnAdLoaded([this] { Note("loaded"); });
        ad->SetOnAdFailedToLoad([this](const std::string& message) { Note("failed: " + message); });
        ad->SetOnUserEarnedReward([this] { Note("reward"); });
        ad->SetOnAdClosed([this] { Note("closed"); });
        return ad;
    }

    // Being a member of the derived class, the client is destroyed before the base's loop, lists
    // and mutex, which its handlers use.
    AdMobClientLocal client{loop};
};

TEST_F(AdMobClientLocalTest, ALoadIsAnsweredAfterItsLatencyOnTheLibrarysOwnThread) {
    // The values are fill, latency and expiry: "high" loads at second 2 and expires at 2 + 3 = 5,
    // while "empty" is refused at second 1.
    client.Script().SetZone("high", {true, 2.0, 3.0});
    client.Script().SetZone("empty", {false, 1.0, 0.0});
    auto high = Ad("high");
    auto empty = Ad("empty");
    high->LoadAd({});
    empty->LoadAd({});
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    Frames();
    EXPECT_EQ(heard, std::vector<std::string>{"failed: No fill"});
    EXPECT_FALSE(high->IsLoaded());
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed: No fill", "loaded"}));
    EXPECT_TRUE(high->IsLoaded());
    for (std::thread::id id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, client.CallbackThreadId());
    }
    Frames(3);
    EXPECT_FALSE(high->IsLoaded()) << "expired three seconds after it loaded";
    EXPECT_EQ(client.Script().Requests(), (std::vector<std::string>{"high", "empty"}));
    EXPECT_EQ(client.AppId(), "app");
}

TEST_F(AdMobClientLocalTest, ALoadBeforeTheLibraryIsInitialisedFails) {
    // Shares the fixture's loop, but Initialize is not called on it.
    AdMobClientLocal fresh(loop);
    auto ad = fresh.CreateRewardedAd("unit");
    std::string message;
    ad->SetOnAdFailedToLoad([&](const std::string& m) { message = m; });
    ad->LoadAd({});
    Frames();
    EXPECT_EQ(message, "The library is not initialised");
    // The load fails before the script is asked, so no request is recorded.
    EXPECT_TRUE(fresh.Script().Requests().empty());
}

TEST_F(AdMobClientLocalTest, EachShowScriptGivesItsHandlersInOrderAfterTheTimeOnScreen) {
    struct Case {
        AdShowScript script;
        std::vector<std::string> heard;
        int frames;  // until it is heard
    };
    // NotStarted closes on the next frame, without the two seconds on screen. For NeverEnds the 0
    // stands for silence, which the loop below checks over five frames.
    const Case cases[] = {
        {AdShowScript::RewardThenClose, {"reward", "closed"}, 2},
        {AdShowScript::CloseWithoutReward, {"closed"}, 2},
        {AdShowScript::RewardAfterClose, {"closed", "reward"}, 2},
        {AdShowScript::NotStarted, {"closed"}, 1},
        {AdShowScript::NeverEnds, {}, 0},
    };
    client.Script().SetShowSeconds(2.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.script));
        auto ad = Ad("unit");
        ad->LoadAd({});
        Frames();
        // Drops the "loaded" note, which would otherwise head the list compared below.
        heard.clear();
        client.Script().QueueShow(c.script);
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
        // With two seconds on screen, frame one has to stay silent and frame two has to bring both
        // events of a rewarded show.
        if (c.frames > 1) {
            Frames(c.frames - 1);
            EXPECT_TRUE(heard.empty()) << "still on screen";
        }
        Frames(c.frames == 0 ? 5 : 1);
        EXPECT_EQ(heard, c.heard);
    }
    EXPECT_EQ(client.Script().Shows().size(), std::size(cases));
}

TEST_F(AdMobClientLocalTest, AnAdNotLoadedIsNotShownAndADroppedAdAnswersNothing) {
    auto ad = Ad("unit");
    ad->Show();
    EXPECT_TRUE(client.Script().Shows().empty());
    ad->LoadAd({});
    // This was the last owner: the client does not keep an ad alive, as the empty Ads() below
    // shows.
    ad.reset();  // the game replaced it
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(client.Ads().empty());
}

TEST_F(AdMobClientLocalTest, FireRunsAHandlerOnTheCallingThread) {
    auto ad = Ad("unit");
    std::thread worker([&] {
        AdMobClientLocal::Fire(*ad, AdMobClientLocal::Event::Loaded);
        AdMobClientLocal::Fire(*ad, AdMobClientLocal::Event::EarnedReward);
    });
    // Taken before join, because a joined thread reports the empty id.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "reward"}));
    EXPECT_EQ(threads, (std::vector<std::thread::id>{workerId, workerId}));
    // Fire changes the ad's state as well as running its handler: no LoadAd was called here.
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(AdMobClientLocal::AdUnitOf(*ad), "unit");
}

}  // namespace
}  // namespace delve::sdk
