/*
 * Runs AdColonyClientLocal on a private frame loop and checks which events it raises, in what
 * order and at which frame. The fixture's handlers turn each event into a short string in heard
 * and keep the most recent ad for showing later. Tests make a request, advance frames and compare
 * the strings, since the client answers from the loop and not inside the call. Game and real time
 * advance separately, which lets a test stop the game while an ad is showing.
 */
#include "platform/sdk/ads/AdColonyClientLocal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/FrameLoop.h"

namespace delve::sdk {
namespace {

// The stand-in on a frame loop of its own, its events noted as they come.
class AdColonyClientLocalTest : public ::testing::Test {
protected:
    // Handlers are installed before any test can call Configure, so the configuration event is not
    // missed.
    AdColonyClientLocalTest() {
        AdColonyClient::Events events;
        events.OnConfigurationCompleted = [this](const std::vector<std::string>& zones) {
            heard.push_back("configured " + zones.front());
        };
        events.OnRequestInterstitial = [this](const std::shared_ptr<AdColonyInterstitial>& ad) {
            last = ad;
            heard.push_back("ad " + ad->ZoneId());
        };
        events.OnRequestInterstitialFailed = [this](const std::string& zone) {
            heard.push_back("failed " + zone);
        };
        events.OnOpened = [this](const auto&) { heard.push_back("opened"); };
        events.OnClosed = [this](const auto&) { heard.push_back("closed"); };
        events.OnExpiring = [this](const auto&) { heard.push_back("expiring"); };
        client.SetEvents(events);
    }
    // The frame delivers the configuration event and the clear removes it, so a test that starts
    // here sees only its own events.
    void Configure() {
        client.Configure("app", {"player", AdColonyOrientation::Portrait}, {"zone"});
        Frames();
        heard.clear();
    }
    // One frame of `game` game seconds and one real second.
    void Frames(int count = 1, double game = 1.0) {
        for (int i = 0; i < count; ++i) {
            ++m_frame;
            m_time += game;
            // Real time is the frame number, so it gains a second per frame even when game is 0.
            loop.Advance(m_time, static_cast<double>(m_frame), m_frame);
        }
    }

    rx::FrameLoop loop;
    AdColonyClientLocal client{loop};
    std::vector<std::string> heard;
    std::shared_ptr<AdColonyInterstitial> last;

private:
    std::int64_t m_frame = 0;
    double m_time = 0.0;
};

// The first request comes before Configure and fails, but the failure is only queued. The next
// frame delivers both answers in the order of the calls, so "failed zone" precedes "configured
// zone".
TEST_F(AdColonyClientLocalTest, ARequestNeedsTheConfigurationAndAZoneItNamed) {
    client.RequestInterstitialAd("zone", {});
    client.Configure("app", {"player", AdColonyOrientation::Portrait}, {"zone"});
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed zone", "configured zone"}));
    ASSERT_EQ(client.Configurations().size(), 1u);
    EXPECT_EQ(client.Configurations()[0].appId, "app");
    EXPECT_EQ(client.Configurations()[0].options.userId, "player");
    EXPECT_EQ(client.Configurations()[0].options.adOrientation, AdColonyOrientation::Portrait);
    heard.clear();
    client.RequestInterstitialAd("other", {});
    client.RequestInterstitialAd("zone", {});
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed other", "ad zone"}));
    // Neither the request made before the configuration nor the one for an unnamed zone is
    // recorded; only the accepted one is.
    EXPECT_EQ(client.Script().Requests(), std::vector<std::string>{"zone"});
}

// With 2.0 and 5.0 in the zone script and one game second per frame, the ad arrives at the second
// frame after the request and expires five frames later. Showing it after that raises no event.
TEST_F(AdColonyClientLocalTest, ALoadedAdExpiresWithItsEventAndCannotBeShown) {
    Configure();
    client.Script().SetZone("zone", {true, 2.0, 5.0});
    client.RequestInterstitialAd("zone", {});
    Frames();
    EXPECT_TRUE(heard.empty());
    Frames();
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(last->Expired());
    Frames(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"ad zone", "expiring"}));
    EXPECT_TRUE(last->Expired());
    client.ShowAd(last);
    Frames(3);
    EXPECT_EQ(heard.back(), "expiring") << "not shown";
}

// Each case loads a new ad while game time runs, then stops game time and shows it. The show lasts
// 3 real seconds and the test allows 1 + 4 frames of one second each, enough to open and close.
// Closing with or without a reward gives the same events here.
TEST_F(AdColonyClientLocalTest, AShownAdOpensAndClosesOnRealTimeWhileTheGamesTimeStandsStill) {
    struct Case {
        AdShowScript script;
        std::vector<std::string> heard;
    };
    // The ad that never ends comes last, so that it is still the open one when OpenAd is checked
    // after the loop.
    const Case cases[] = {
        {AdShowScript::RewardThenClose, {"opened", "closed"}},
        {AdShowScript::CloseWithoutReward, {"opened", "closed"}},
        {AdShowScript::NotStarted, {}},
        {AdShowScript::NeverEnds, {"opened"}},
    };
    Configure();
    client.Script().SetShowSeconds(3.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.script));
        client.RequestInterstitialAd("zone", {});
        Frames();
        heard.clear();
        // The script has to be queued before ShowAd for it to govern this show.
        client.Script().QueueShow(c.script);
        client.ShowAd(last);
        EXPECT_TRUE(heard.empty());
        Frames(1, 0.0);
        // NotStarted expects no events, and calling front() on an empty vector would be undefined.
        if (!c.heard.empty()) {
            EXPECT_EQ(heard.front(), "opened");
        }
        Frames(4, 0.0);  // game time stopped, as while an ad plays
        EXPECT_EQ(heard, c.heard);
    }
    EXPECT_NE(client.OpenAd(), nullptr) << "the ad that never ends is still open";
}

}  // namespace
}  // namespace delve::sdk
