// The friend leaderboard runner against the loopback backend: fetched on a signed-in player, on
// triggers and every 300 s, never twice within 30 s of real time, only while linked and online;
// its rows give the friends their high scores.
#include "online/tournament/LeaderboardRunner.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "online/social/FacebookAPIService.h"
#include "tests/online/backend/BackendHarness.h"

namespace delve {
namespace {

class LeaderboardRunnerTest : public testing::BackendHarness {
protected:
    ~LeaderboardRunnerTest() override {
        if (LeaderboardRunner* runner = LeaderboardRunner::Instance()) runner->Release();
    }
    // Logs in by device id; the account is linked to a social account unless told otherwise.
    std::string LogIn(bool linked = true) {
        Record().LifetimePrestiges.Value(1);
        StartMain();
        EXPECT_TRUE(StepUntil([] { return Service().LoggedOnPlayerId.Value().has_value(); }));
        EXPECT_TRUE(Settle());
        Service().LinkedFacebookId = linked ? "100" : "";
        return Service().LoggedOnPlayerId.Value().value_or("");
    }
    std::size_t Fetches() const { return server.CallsTo("GetFriendLeaderboard").size(); }
};

TEST_F(LeaderboardRunnerTest, FetchesOnStartTriggersAndPeriodButNeverTwiceIn30Seconds) {
    LogIn();
    LeaderboardRunner& runner = LeaderboardRunner::Construct();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 1u);  // the signed-in player
    EXPECT_TRUE(runner.FriendLeaderboard.Value() != nullptr);
    runner.LeaderboardUpdateTrigger.OnNext(true);
    Advance(29.0);
    runner.LeaderboardUpdateTrigger.OnNext(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 1u);
    Advance(1.5);
    runner.LeaderboardUpdateTrigger.OnNext(true);
    runner.LeaderboardUpdateTrigger.OnNext(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 2u);
    // The period: 300 s of game time after the runner started.
    Advance(270.0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 3u);
}

TEST_F(LeaderboardRunnerTest, NothingIsFetchedWithoutASocialLinkOrOffline) {
    LogIn(false);
    LeaderboardRunner& runner = LeaderboardRunner::Construct();
    runner.LeaderboardUpdateTrigger.OnNext(true);
    Advance(301.0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 0u);
    EXPECT_EQ(runner.FriendLeaderboard.Value(), nullptr);

    Service().LinkedFacebookId = "100";
    app::Application::Instance().SetReachability(app::InternetReachability::NotReachable);
    Advance(1.5);
    runner.LeaderboardUpdateTrigger.OnNext(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 0u);
    app::Application::Instance().SetReachability(
        app::InternetReachability::ReachableViaLocalAreaNetwork);
    Advance(1.5);
    runner.LeaderboardUpdateTrigger.OnNext(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Fetches(), 1u);
}

TEST_F(LeaderboardRunnerTest, AFailedFetchKeepsTheBoardAndRowsGiveFriendsTheirHighscores) {
    const std::string me = LogIn();
    server.AddPlayer("PF201", "Bo");
    server.SetStatistic("PF201", "Highscore", 77);
    server.AddPlayer("PF999", "Stranger friend");
    server.SetStatistic("PF999", "Highscore", 5);
    server.AddFriend(me, "PF201");
    server.AddFriend(me, "PF999");
    FacebookAPIService& social = FacebookAPIService::Instance();
    social.FBPlayers.Set("201", FBPlayer("201", "Bo", true, false, 3, 0));
    Record().PlayFabToFBIds.Value(std::make_shared<std::map<std::string, std::string>>(
        std::map<std::string, std::string>{{"PF201", "201"}, {"PF404", "404"}}));
    LeaderboardRunner& runner = LeaderboardRunner::Construct();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(runner.FriendLeaderboard.Value() != nullptr);
    EXPECT_EQ(runner.FriendLeaderboard.Value()->size(), 2u);  // the player has no high score
    EXPECT_EQ(social.FBPlayers.Find("201")->Highscore, 77);
    EXPECT_EQ(social.FBPlayers.Find("404"), nullptr);

    const auto before = runner.FriendLeaderboard.Value();
    server.FailNext("GetFriendLeaderboard", 1, 500);
    Advance(31.0);
    runner.LeaderboardUpdateTrigger.OnNext(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(runner.FriendLeaderboard.Value(), before);
}

}  // namespace
}  // namespace delve
