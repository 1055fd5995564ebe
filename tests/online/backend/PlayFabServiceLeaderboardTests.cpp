// The backend client's leaderboard requests against the loopback backend: the friend leaderboard
// of two answers merged (the first request never sent twice), and the tournament window above the
// anchor player drawn through the engine's random source.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/GameSettings.h"
#include "online/backend/PlayFabService.h"
#include "platform/engine/random/Random.h"
#include "tests/online/backend/BackendHarness.h"
#include "tests/support/ScriptedRandom.h"

namespace delve {
namespace {

using testing::BackendServer;

// Runs leaderboard requests through the real client against the harness's server, with a scripted
// random source installed as the engine's current one. Tests log in first, fill the server with
// players, queue a request with the Success and Failure callbacks, let the queue settle and then
// compare both the resulting board and the requests the server received.
class PlayFabLeaderboardTest : public testing::BackendHarness {
protected:
    // SetCurrent hands back the source it replaces. The destructor body puts that one back before
    // the member "random" is destroyed, so the engine is not left pointing at a dead object.
    PlayFabLeaderboardTest() { previousRandom = engine::Random::SetCurrent(&random); }
    ~PlayFabLeaderboardTest() override { engine::Random::SetCurrent(previousRandom); }

    // Counters rather than flags, so a callback that runs twice is noticed. The callbacks keep a
    // reference to the outcome, which therefore has to outlive the request.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        Leaderboard board;
        std::string failure;
    };
    PlayFabService::LeaderboardCallback Success(Outcome& outcome) {
        return [&outcome](const Leaderboard& board) {
            ++outcome.successes;
            outcome.board = board;
        };
    }
    PlayFabService::FailureCallback Failure(Outcome& outcome) {
        return [&outcome](const std::string& failure) {
            ++outcome.failures;
            outcome.failure = failure;
        };
    }
    // Logs in by device id; returns the player id.
    std::string LogIn() {
        // The first prestige is what permits the automatic login, so it is set before the main
        // scene starts.
        Record().LifetimePrestiges.Value(1);
        StartMain();
        EXPECT_TRUE(StepUntil([] { return Service().LoggedOnPlayerId.Value().has_value(); }));
        // The id is published before the steps that follow a login are done. Waiting for an idle
        // queue keeps those requests from mixing with the test's own.
        EXPECT_TRUE(Settle());
        return Service().LoggedOnPlayerId.Value().value_or("");
    }
    static std::vector<std::string> Ids(const Leaderboard& board) {
        std::vector<std::string> ids;
        for (const LeaderboardEntry& row : board.Entries) ids.push_back(row.PlayerId.Value());
        return ids;
    }
    std::int64_t StartPositionSent() {
        const auto calls = server.CallsTo("GetLeaderboard");
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? -1 : calls.back().Parsed()["StartPosition"].get<std::int64_t>();
    }

    testing::ScriptedRandom random;
    engine::Random* previousRandom = nullptr;
    const std::string anchor = std::string(GameSettings::TournamentDummy);
};

TEST_F(PlayFabLeaderboardTest, TheFriendLeaderboardMergesBothAnswersEachPlayerOnce) {
    const std::string me = LogIn();
    // With 50 points the player ranks between FRIEND2 at 60 and FRIEND3 at 40.
    server.SetStatistic(me, "Highscore", 50);
    for (int i = 0; i < 4; ++i) {
        const std::string id = server.AddPlayer("FRIEND" + std::to_string(i), "F" + std::to_string(i));
        server.SetStatistic(id, "Highscore", 100 - i * 20);  // 100 80 60 40
        server.AddFriend(me, id);
    }
    // The highest score belongs to a player who is not added as a friend, so a request to the
    // general leaderboard would put STRANGER first.
    server.AddPlayer("STRANGER", "S");
    server.SetStatistic("STRANGER", "Highscore", 1000);
    Outcome outcome;
    // Two rows from the top, then three around the player (60, 50, 40).
    Service().GetFriendLeaderboard("Highscore", Success(outcome), Failure(outcome), 2, false, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(outcome.successes, 1);
    // The merged rows run in score order, 100, 80, 60 and 50, with the player once at the end.
    // Position counts from 1, so the fourth row has position 4.
    EXPECT_EQ(Ids(outcome.board),
              (std::vector<std::string>{"FRIEND0", "FRIEND1", "FRIEND2", me}));
    EXPECT_EQ(outcome.board.Entries[3].Position.Value(), 4);
    EXPECT_EQ(outcome.board.Entries[3].StatValue.Value(), 50);

    const auto first = server.CallsTo("GetFriendLeaderboard");
    const auto second = server.CallsTo("GetFriendLeaderboardAroundPlayer");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // Both endpoints get the same body byte for byte; only the address differs.
    EXPECT_EQ(first[0].body, second[0].body);
    EXPECT_EQ(first[0].Parsed(),
              BackendServer::Json::parse(
                  R"({"StatisticName":"Highscore","StartPosition":0,"MaxResultsCount":2,)"
                  R"("UseSpecificVersion":false,"IncludeFacebookFriends":true,"Version":0,)"
                  R"("ProfileConstraints":{"ShowTags":true,"ShowDisplayName":true}})"));
}

// The two halves of the friend leaderboard follow different failure rules. A failure of the first
// goes straight to the caller and the second request is not made; a failure of the second is sent
// again by the queue.
TEST_F(PlayFabLeaderboardTest, AFailingFirstFriendRequestIsNeverRepeatedTheSecondIs) {
    LogIn();
    server.FailNext("GetFriendLeaderboard", 1, 500);
    Outcome failed;
    Service().GetFriendLeaderboard("Highscore", Success(failed), Failure(failed), 100, false, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(failed.failures, 1);
    EXPECT_EQ(failed.successes, 0);
    EXPECT_EQ(server.CallsTo("GetFriendLeaderboard").size(), 1u);
    EXPECT_TRUE(server.CallsTo("GetFriendLeaderboardAroundPlayer").empty());

    // Two failures stay below the limit of three sends, so the third send succeeds and the caller
    // sees one success and no trace of the retries.
    server.FailNext("GetFriendLeaderboardAroundPlayer", 2, 500);
    Outcome retried;
    Service().GetFriendLeaderboard("Highscore", Success(retried), Failure(retried), 100, false, 0);
    // The longer limit leaves room for the pause that follows each of the two failures.
    ASSERT_TRUE(Settle(std::chrono::milliseconds(20000)));
    EXPECT_EQ(retried.successes, 1);
    EXPECT_EQ(server.CallsTo("GetFriendLeaderboardAroundPlayer").size(), 3u);
}

// The start is drawn from 0 up to the anchor's position minus 1 minus the 99 rows. For position
// 500 that is 0 to 400, 401 choices: a draw of 0.5 gives 200.5, cut to 200, and 0.9999 gives 400.
// For 101 the choices are 0 and 1, and 0.9 gives 1.8, cut to 1.
TEST_F(PlayFabLeaderboardTest, TheTournamentWindowStartsAtRandomAboveTheAnchor) {
    struct Case {
        int anchorPosition;
        float draw;
        std::int64_t start;
    };
    // 99 rows asked: anchors at 50 and 100 leave only the top; at 500 a start from 0 to 400.
    const Case cases[] = {{1, 0.9f, 0},     {50, 0.9f, 0},     {100, 0.9f, 0}, {101, 0.9f, 1},
                          {500, 0.0f, 0},   {500, 0.5f, 200},  {500, 0.9999f, 400}};
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchorPosition);
        const int position = c.anchorPosition - 1;  // as the backend counts
        // The endpoint is set anew for each case. The position is captured by value because the
        // handler outlives this pass of the loop, in which the local variable ends.
        server.AddEndpoint("GetLeaderboardAroundPlayer", true,
                           [this, position](BackendServer::Account*, const BackendServer::Json&) {
                               BackendServer::Answer a;
                               a.data["Leaderboard"] = BackendServer::Json::array(
                                   {{{"PlayFabId", anchor}, {"StatValue", 1}, {"Position", position}}});
                               return a;
                           });
        // A draw is scripted just for the cases that use one; an unused draw would be left over
        // for the next case and shift its result. At position 100 a draw is made although 0 is the
        // sole possible start.
        if (c.anchorPosition > 99) random.Then({c.draw});
        const int drawsBefore = random.Draws();
        Outcome outcome;
        Service().GetTournamentLeaderboard("T1", Success(outcome), Failure(outcome), 99, false, 0);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(outcome.successes, 1);
        // The server keeps the calls of earlier cases too, so this case's request is the last one.
        const auto calls = server.CallsTo("GetLeaderboard");
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().Parsed()["StartPosition"].get<std::int64_t>(), c.start);
        // The random source is asked only when there is a choice.
        EXPECT_EQ(random.Draws() - drawsBefore, c.anchorPosition > 99 ? 1 : 0);
    }
}

// Uses the server's own ranking instead of a fixed anchor answer, so the position found by the
// first request really has to fit the rows returned by the second.
TEST_F(PlayFabLeaderboardTest, TheTournamentWindowOfAFieldOf500EndsAboveTheAnchor) {
    LogIn();
    const std::vector<std::string> ids = server.AddTournamentField(500, 500, anchor, 11);
    // The highest draw gives the last possible start, 400, counted from 0. The window then covers
    // positions 401 to 499 and stops one row short of the anchor at 500.
    random.Then({0.9999f});
    Outcome outcome;
    Service().GetTournamentLeaderboard("T1", Success(outcome), Failure(outcome), 99, false, 0);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(outcome.successes, 1);
    ASSERT_EQ(outcome.board.Entries.size(), 99u);
    // Rows 401 to 499: the last one right above the anchor.
    EXPECT_EQ(outcome.board.Entries.front().Position.Value(), 401);
    EXPECT_EQ(outcome.board.Entries.back().Position.Value(), 499);
    // The ids are in ranking order from index 0, so index 498 is the player at position 499.
    EXPECT_EQ(outcome.board.Entries.back().PlayerId.Value(), ids[498]);
    for (const LeaderboardEntry& row : outcome.board.Entries) {
        ASSERT_EQ(row.Tags.Value().size(), 2u);
        // Searching backwards from index 0 can match at the very start only, which makes this a
        // prefix check; what follows the prefix is left open.
        EXPECT_EQ(row.Tags.Value()[0].rfind("title." + server.TitleId() + ".CC", 0), 0u);
        EXPECT_EQ(row.Tags.Value()[1].rfind("title." + server.TitleId() + ".T1", 0), 0u);
    }
    const auto anchorCalls = server.CallsTo("GetLeaderboardAroundPlayer");
    ASSERT_EQ(anchorCalls.size(), 1u);
    // Finding the anchor takes one row of the leaderboard around that player, asked for by the
    // anchor's id and not the logged-in player's.
    EXPECT_EQ(anchorCalls[0].Parsed(),
              BackendServer::Json::parse(R"({"StatisticName":"T1","PlayFabId":")" + anchor +
                                         R"(","MaxResultsCount":1,"UseSpecificVersion":false,)"
                                         R"("Version":0})"));
    EXPECT_EQ(server.CallsTo("GetLeaderboard")[0].Parsed()["ProfileConstraints"],
              BackendServer::Json::parse(R"({"ShowTags":true,"ShowDisplayName":true})"));
}

// Without the anchor's position there is no window to compute, so the client reports kNoAnchorRow
// instead of asking for rows from some default start.
TEST_F(PlayFabLeaderboardTest, AnAnchorAnswerWithoutRowsEndsInTheErrorCallback) {
    LogIn();
    server.AddTournamentField(30, 0, anchor, 3);  // no anchor in the field
    Outcome outcome;
    Service().GetTournamentLeaderboard("T1", Success(outcome), Failure(outcome), 99, false, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(outcome.successes, 0);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.failure, PlayFabService::kNoAnchorRow);
    EXPECT_TRUE(server.CallsTo("GetLeaderboard").empty());
    // The answer itself arrived properly, so this is not a failed send: nothing stays in the queue
    // to be repeated.
    EXPECT_EQ(Service().QueuedCommands(), 0u);
}

}  // namespace
}  // namespace delve
