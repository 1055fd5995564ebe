// The tournament runner on an injected clock against the loopback backend: the countdown over
// the week, joining through a prestige, the device rule, ghost runs fetched once per UTC day
// with their retries, the recording and the standings, the claim with its upload and prize, and
// the trophies.
#include "online/tournament/TournamentRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/prestige/PrestigeRunner.h"
#include "platform/app/Files.h"
#include "services/analytics/GameAnalytics.h"
#include "state/record/DataHelper.h"
#include "tests/online/tournament/TournamentHarness.h"

namespace delve {
namespace {

using testing::BackendServer;

// Sets the record, the settings and the runs file first, then builds the runner with Start and
// moves time by hand, reading the results from the record, the standings and the loopback server's
// call list. At sets the UTC clock, Tick fires the slow and fast tickers once, and Run steps game
// time while serving the network. Times are in ticks of 100 ns. A run has 90 points of 960 s each,
// which together make the 86400 s a tournament lasts.
class TournamentRunnerTest : public testing::TournamentHarness {
protected:
    // A run with one score at all 90 points. In the standings it still climbs from 0 to that score
    // during its first 960 s.
    static std::vector<std::int16_t> Flat(std::int16_t value) {
        return std::vector<std::int16_t>(90, value);
    }
    // A runs file written today holding the given ghosts.
    void WriteRuns(const std::vector<TournamentRunStruct>& ghosts, std::int64_t date) {
        // The file is a single array: a head object with the UTC day number, then one object per
        // ghost.
        io::Json file = io::Json::Array();
        io::Json head = io::Json::Object();
        head.Add("Date", io::Json::Integer(date));
        file.Append(std::move(head));
        for (const TournamentRunStruct& g : ghosts) {
            io::Json run = io::Json::Object();
            run.Add("PlayerId", io::Json::String(g.PlayerId));
            run.Add("DisplayName", io::Json::String(g.DisplayName));
            run.Add("Variation", io::Json::Integer(g.Variation));
            // The key is left out for a ghost without a region, so loading has to cope with its
            // absence.
            if (!g.RegionTag.empty()) run.Add("Region", io::Json::String(g.RegionTag));
            run.Add("Run", io::Json::String(DataHelper::ConvertInt16ArrayToString(g.Run)));
            file.Append(std::move(run));
        }
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(TournamentRunsFile::Write(TournamentRunner::TournamentFilePath(), file));
    }
    static TournamentRunStruct Ghost(std::string id, std::vector<std::int16_t> run,
                                     std::int32_t variation = 0, std::string region = "") {
        TournamentRunStruct ghost;
        ghost.PlayerId = std::move(id);
        // Built from the field, because `id` has already been moved from.
        ghost.DisplayName = ghost.PlayerId + " name";
        ghost.RegionTag = std::move(region);
        ghost.Variation = variation;
        ghost.Run = std::move(run);
        return ghost;
    }
    // Integer division drops the time of day, so every hour of one UTC day gives the same number.
    static std::int64_t Today() { return Now() / kDay; }
    // The standings as (id, score, position).
    static std::vector<std::tuple<std::string, int, int>> Standings() {
        std::vector<std::tuple<std::string, int, int>> rows;
        const auto& board = LeaderboardRunner::Instance()->TournamentLeaderboard.Value();
        // Without a board the list is empty, so a comparison fails with a readable difference
        // instead of a null access.
        if (!board) return rows;
        for (const LeaderboardEntry& row : *board) {
            rows.emplace_back(row.PlayerId.Value(), row.StatValue.Value(), row.Position.Value());
        }
        return rows;
    }
    // A running tournament of this device that started `ago` ticks before now.
    void Running(std::int64_t ago) {
        // Call this after At, because the start is counted back from Now(), and before Start, so
        // that the runner finds the tournament in the record when it is built. Id 1 is the one
        // whose run is uploaded under the key "T1".
        Record().TournamentEnteringDevice.Value(PlayFabService::DeviceAccountId());
        Record().TournamentIdCurrent.Value(1);
        Record().TournamentTimeStamp.Value(Now() - ago);
    }
};

TEST_F(TournamentRunnerTest, OnAThursdayTheCountdownReachesSaturdayMidnight) {
    At(kThursday + 13 * kHour);
    TournamentRunner& runner = Start();
    EXPECT_EQ(runner.TimeTillTournament.Value(), 35 * 3600);  // 11 h of Thursday and Friday
    EXPECT_FALSE(runner.TimeTillTournamentClock.Value().empty());
    // The change falls exactly on midnight: one second before it the count is 1, at midnight it is
    // 0, and it stays 0 through the last second of Saturday.
    At(kSaturday - kSecond);
    Tick();
    EXPECT_EQ(runner.TimeTillTournament.Value(), 1);
    At(kSaturday);
    Tick();
    EXPECT_EQ(runner.TimeTillTournament.Value(), 0);
    EXPECT_EQ(runner.TimeTillTournamentClock.Value(), "");
    At(kSunday - kSecond);
    Tick();
    EXPECT_EQ(runner.TimeTillTournament.Value(), 0);
    At(kSunday);
    Tick();
    EXPECT_EQ(runner.TimeTillTournament.Value(), 3 * 86400);  // to Wednesday
}

TEST_F(TournamentRunnerTest, ASettingWithoutAWeekdayHasNoTournamentDay) {
    // Day names match by exact case. The clock stands on a Saturday, so accepting "saturday" would
    // give 0 below; -1 means that no day was found.
    GameSettings::Instance().TournamentDays = {"saturday", "Someday"};
    At(kSaturday + kHour);
    TournamentRunner& runner = Start();
    EXPECT_EQ(runner.TimeTillTournament.Value(), -1);
    EXPECT_EQ(runner.TimeTillTournamentClock.Value(), "");
    EXPECT_FALSE(runner.TournamentAccessable.Value());
}

TEST_F(TournamentRunnerTest, JoiningAtElevenOnSaturdayStartsAtThePrestigeAndEndsOnSunday) {
    GameSettings::Instance().PrestigeRequirements = {30, 40, 50, 60, 70};
    // Chunk 35 is past the first requirement of 30, so the join can set off a prestige itself.
    Record().MainChunk.Value(35);
    PrestigeRunner& prestige = PrestigeRunner::Construct();
    prestige.SetSaveRequest([](const std::string&) {});
    At(kSaturday + 23 * kHour);
    TournamentRunner& runner = Start();
    // The event carries true for a join; a claim sends false.
    std::vector<bool> events;
    auto watch = GameAnalytics::Instance().TournamentEvent.Subscribe([&](bool e) { events.push_back(e); });
    random.Then({0.999f});  // the largest offset: 299 s
    runner.JoinTournament();
    EXPECT_EQ(events, std::vector<bool>{true});
    // -1 means no tournament. The join alone writes no id; that waits for the prestige to get
    // through.
    EXPECT_EQ(Record().TournamentIdCurrent.Value(), -1);  // the prestige runs
    std::int64_t post = 0;
    // Notes the moment of the PrestigePost phase, from which the start stamp is counted. It has to
    // be subscribed before Run, which plays the whole sequence.
    auto phases = prestige.PrestigeTriggered.Subscribe([&](PrestigeOrder phase) {
        if (phase == PrestigeOrder::PrestigePost) post = Now();
    });
    Run(4.0, 1.0 / 60.0);
    // Both handlers hold references to locals of this test, so they are cut off before those go
    // out of scope.
    watch.Dispose();
    phases.Dispose();
    ASSERT_NE(post, 0);
    EXPECT_EQ(Record().TournamentIdCurrent.Value(), 1);
    EXPECT_EQ(Record().TournamentEnteringDevice.Value(), PlayFabService::DeviceAccountId());
    // The random offset moves the start back, so the tournament also ends 299 s earlier than a
    // full day after the prestige.
    EXPECT_EQ(Record().TournamentTimeStamp.Value(), post - 299 * kSecond);
    EXPECT_TRUE(runner.TournamentActive.Value());
    EXPECT_TRUE(runner.CurrentlyInTournament.Value());
    Tick();
    // The join is at 23:00 and the prestige is through within the 4 s of Run, so the start lies
    // between 22:55:01 and 23:00 on Saturday and the end in the same window on Sunday.
    const std::int64_t end = Record().TournamentTimeStamp.Value() + 86400 * kSecond;
    EXPECT_LE(end, kSunday + 23 * kHour);
    EXPECT_GE(end, kSunday + 23 * kHour - 299 * kSecond);
    ASSERT_TRUE(runner.TimeTillTournamentEnd.Value().has_value());
    EXPECT_EQ(*runner.TimeTillTournamentEnd.Value(), (end - Now()) / kSecond);
    EXPECT_FALSE(runner.TournamentEnded.Value());
    At(end + kSecond);
    Tick();
    EXPECT_TRUE(runner.TournamentEnded.Value());
    EXPECT_EQ(runner.TournamentEndClock.Value(), "");
}

TEST_F(TournamentRunnerTest, AJoinWithoutAPrestigeClearsAndWaitsForTheNextPrestige) {
    GameSettings::Instance().PrestigeRequirements = {30, 40, 50, 60, 70};
    // Chunk 10 is below the first requirement of 30, so no prestige can follow the join.
    Record().MainChunk.Value(10);
    PrestigeRunner& prestige = PrestigeRunner::Construct();
    prestige.SetSaveRequest([](const std::string&) {});
    At(kSaturday + kHour);
    // An older tournament stands in the record, so the -1 and 0 checked below show that the join
    // cleared it and not that the fields were never set.
    Running(kHour);
    TournamentRunner& runner = Start();
    runner.JoinTournament();
    Run(4.0, 1.0 / 60.0);
    EXPECT_EQ(Record().TournamentIdCurrent.Value(), -1);
    EXPECT_EQ(Record().TournamentTimeStamp.Value(), 0);
    // With the requirement met, a prestige started separately completes the join that was left
    // pending.
    Record().MainChunk.Value(35);
    prestige.StartPrestigeSequence();
    Run(4.0, 1.0 / 60.0);
    EXPECT_EQ(Record().TournamentIdCurrent.Value(), 1);
}

TEST_F(TournamentRunnerTest, ATournamentOfAnotherDeviceStaysOffHereAndIsDroppedAfterItsEnd) {
    // Joined on another device on Wednesday at 10:00; here it is Wednesday noon.
    At(kWednesday + 12 * kHour);
    Record().TournamentEnteringDevice.Value("QM_other-device");
    Record().TournamentIdCurrent.Value(1);
    Record().TournamentTimeStamp.Value(kWednesday + 10 * kHour);
    // Both orders of the same two days must give the same answer, so the search may not stop at
    // the first name that fits.
    for (const auto& days : {std::vector<std::string>{"Wednesday", "Saturday"},
                             std::vector<std::string>{"Saturday", "Wednesday"}}) {
        GameSettings::Instance().TournamentDays = days;
        TournamentRunner& runner = Start();
        runner.GetClosestTournamentDay();
        EXPECT_EQ(runner.ClosestTournamentDay(), 3);
        // Wednesday is a tournament day, but its tournament was joined elsewhere, so the countdown
        // goes to Saturday's midnight instead of showing 0: 259200 - 43200 = 216000 s.
        EXPECT_EQ(runner.TimeTillTournament.Value(), 3 * 86400 - 12 * 3600);
        EXPECT_FALSE(runner.CurrentlyInTournament.Value());
        EXPECT_FALSE(runner.TournamentActive.Value());
        Tick();
        EXPECT_FALSE(runner.TimeTillTournamentEnd.Value().has_value());
        EXPECT_FALSE(runner.TournamentEnded.Value());
        // Releases both runners so that the next round builds them anew from the same record.
        End();
    }
    // The first tournament day after its end resets it unclaimed.
    TournamentRunner& runner = Start();
    // The tournament ran from Wednesday 10:00 to Thursday 10:00, so it is long over here. The tick
    // is what makes the runner look at the new time.
    At(kSaturday + kSecond);
    Tick();
    EXPECT_EQ(runner.TimeTillTournament.Value(), 0);
    EXPECT_EQ(Record().TournamentIdCurrent.Value(), -1);
    EXPECT_EQ(Record().TournamentEnteringDevice.Value(), "");
}

TEST_F(TournamentRunnerTest, GhostRunsAreFetchedOncePerUtcDay) {
    server.AddTournamentField(150, 120, anchor, 5);
    At(kSaturday + 2 * kHour);
    TournamentRunner& first = Start();
    // Not logged in: nothing is sent until the login.
    EXPECT_EQ(first.FetchAttempt.Value(), 0);
    // The login comes after Start on purpose: the runner has to notice it and begin the fetch by
    // itself.
    LogIn();
    ASSERT_TRUE(StepUntil([&] { return first.TournamentFetched.Value(); }));
    EXPECT_EQ(server.CallsTo("GetLeaderboard").size(), 1u);
    EXPECT_TRUE(first.TournamentAccessable.Value());
    const auto runs = first.LoadTournamentRuns();
    ASSERT_TRUE(runs);
    // The anchor player is only used to find the field; the loop below checks that it is not among
    // the 99 ghosts.
    EXPECT_EQ(runs->size(), 99u);
    EXPECT_EQ(first.TotalDaysSinceStart, Today());
    for (const TournamentRunStruct& run : *runs) {
        EXPECT_EQ(run.Run.size(), 90u);
        EXPECT_EQ(run.RegionTag.size(), 2u);
        // A variation is a ghost's late start in seconds, from 0 to 299, the same span as the
        // player's own offset.
        EXPECT_GE(run.Variation, 0);
        EXPECT_LT(run.Variation, 300);
        EXPECT_NE(run.PlayerId, anchor);
    }
    // A restart on the same day reads the file and sends nothing.
    End();
    TournamentRunner& again = Start();
    Run(2.0);
    EXPECT_TRUE(again.TournamentFetched.Value());
    EXPECT_EQ(server.CallsTo("GetLeaderboardAroundPlayer").size(), 1u);
    EXPECT_EQ(server.CallsTo("GetLeaderboard").size(), 1u);
    // A week later the file is old: a new fetch.
    End();
    // Again a Saturday, so the day itself allows a fetch and only the date in the file decides.
    At(kSaturday + 7 * kDay + kHour);
    TournamentRunner& later = Start();
    ASSERT_TRUE(StepUntil([&] { return later.TournamentFetched.Value(); }));
    EXPECT_EQ(server.CallsTo("GetLeaderboard").size(), 2u);
    EXPECT_NE(later.TotalDaysSinceStart, Today());  // loading sets it, not fetching
    ASSERT_TRUE(later.LoadTournamentRuns());
    EXPECT_EQ(later.TotalDaysSinceStart, Today());
}

TEST_F(TournamentRunnerTest, TenFailingFetchesStopUntilAJoinOrAClaimRearmsThem) {
    // No anchor in the field: every fetch fails.
    server.AddTournamentField(20, 0, anchor, 5);
    At(kSaturday + 2 * kHour);
    LogIn();
    TournamentRunner& runner = Start();
    // Tries come about a minute apart, so twelve minutes have room for more than ten. A count of
    // exactly 10 therefore shows that the series stopped, not that it was still under way.
    Run(60.0 * 12);
    EXPECT_EQ(server.CallsTo("GetLeaderboardAroundPlayer").size(), 10u);
    EXPECT_EQ(runner.FetchAttempt.Value(), 10);
    EXPECT_FALSE(runner.TournamentFetched.Value());
    // The reset sets the attempt count back, which starts a new series; 90 s are enough for two of
    // its tries.
    runner.ResetTournamentValues();
    Run(90.0);
    EXPECT_EQ(server.CallsTo("GetLeaderboardAroundPlayer").size(), 12u);  // a new series
}

TEST_F(TournamentRunnerTest, StandingsReplayTheGhostsOnThePlayersClock) {
    At(kSaturday + 2 * kHour);
    Record().PFId.Value("ME");
    Record().DisplayName.Value("Me");
    std::vector<std::int16_t> rising = Flat(20);
    rising[0] = 10;
    // The anchor with 500 and the ghost carrying the player's own id with 999 would lead every
    // table below if they were not left out.
    WriteRuns({Ghost(anchor, Flat(500)), Ghost("G1", rising, 0, "SE"), Ghost("G2", Flat(15), 200),
               Ghost("ME", Flat(999)), Ghost("G3", Flat(12), 0, "fi")},
              Today());
    Running(0);
    TournamentRunner& runner = Start();
    ASSERT_TRUE(runner.TournamentRuns.Value());
    using Row = std::tuple<std::string, int, int>;
    struct Case {
        std::int64_t elapsedSeconds;
        std::int16_t chunk;
        std::vector<Row> rows;
        int rank;
    };
    // A ghost's score runs in a straight line between points and is cut to a whole number. At 960
    // s G2 has run for 760 s: 15 * 760 / 960 = 11.9, so 11. At 1440 s G1 is halfway from 10 to 20,
    // so 15; it ties with G2, which stood above it in the row before and stays there.
    const Case cases[] = {
        // G2 starts 200 s late; G1 moves from 0 towards 10 across the first interval.
        {100, 5, {{"ME", 5, 1}, {"G1", 1, 2}, {"G3", 1, 3}}, 1},
        // Ties keep the order of the last standings, the player after the ghosts it ties with.
        {960, 12, {{"G3", 12, 1}, {"ME", 12, 2}, {"G2", 11, 3}, {"G1", 10, 4}}, 2},
        {1440, 14, {{"G2", 15, 1}, {"G1", 15, 2}, {"ME", 14, 3}, {"G3", 12, 4}}, 3},
        {86399, 30, {{"ME", 30, 1}, {"G1", 20, 2}, {"G2", 15, 3}, {"G3", 12, 4}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsedSeconds);
        // The time is set before the chunk because nothing ticks in this loop: the change of
        // MainChunk is what renews the standings.
        At(Record().TournamentTimeStamp.Value() + c.elapsedSeconds * kSecond);
        Record().MainChunk.Value(c.chunk);
        EXPECT_EQ(Standings(), c.rows);
        EXPECT_EQ(runner.PlayerRank.Value(), c.rank);
    }
    // The rows show flags of lower-case regions only where a region is known.
    const auto& board = *LeaderboardRunner::Instance()->TournamentLeaderboard.Value();
    EXPECT_EQ(board[0].PicturePath.Value(), std::optional<std::string>("Flags/fi"));  // ME
    // The last case leaves the order ME, G1, G2. "SE" is lowered for the path, and G2, which has
    // no region, gets an empty path.
    EXPECT_EQ(board[1].PicturePath.Value(), std::optional<std::string>("Flags/se"));
    EXPECT_EQ(board[2].PicturePath.Value(), std::optional<std::string>(""));
}

TEST_F(TournamentRunnerTest, TheRunRisesFromTheCurrentPointAndOnlyOnlineAndUnskipped) {
    At(kSaturday + 2 * kHour);
    WriteRuns({Ghost("G1", Flat(1))}, Today());
    Running(0);
    TournamentRunner& runner = Start();
    // Set at the very start, a chunk fills all 90 points, since the run never falls later on.
    Record().MainChunk.Value(10);
    EXPECT_EQ(Record().TournamentRun.Value(), Flat(10));
    // Chunk 30 in interval 5: points 5 to 89.
    At(Record().TournamentTimeStamp.Value() + (5 * 960 + 10) * kSecond);
    Record().MainChunk.Value(30);
    std::vector<std::int16_t> expected = Flat(30);
    // Points 0 to 4 were already over and keep their 10; 4810 s / 960 s puts the player in
    // interval 5.
    for (int i = 0; i < 5; ++i) expected[static_cast<std::size_t>(i)] = 10;
    EXPECT_EQ(Record().TournamentRun.Value(), expected);
    EXPECT_EQ(Record().TournamentLastPointOnline.Value(), (5 * 960 + 10) * kSecond);
    // A lower chunk (after a prestige) lowers nothing.
    Record().MainChunk.Value(3);
    EXPECT_EQ(Record().TournamentRun.Value(), expected);
    // Offline: not recorded when it happens.
    app::Application::Instance().SetReachability(app::InternetReachability::NotReachable);
    // Gives the runner time to notice the lost connection; the assertion after it makes sure that
    // it has.
    Run(1.5);
    ASSERT_FALSE(runner.InternetConnectionAvailable.Value());
    // In interval 6 a recorded chunk of 50 would have raised points 6 to 89.
    At(Record().TournamentTimeStamp.Value() + 6 * 960 * kSecond);
    Record().MainChunk.Value(50);
    EXPECT_EQ(Record().TournamentRun.Value(), expected);
}

TEST_F(TournamentRunnerTest, TheClaimUploadsALegitRunPaysTheFinalBracketOnceAndRearms) {
    LogIn();
    At(kSaturday + 2 * kHour);
    // Set after LogIn, so that it is the id the runner finds in the record.
    Record().PFId.Value("ME");
    WriteRuns({Ghost("G1", Flat(2000)), Ghost("G2", Flat(1500)), Ghost("G3", Flat(5))}, Today());
    Running(0);
    TournamentRunner& runner = Start();
    std::vector<int> berryHeroes;
    auto berries = GameAnalytics::Instance().BerryTransaction.Subscribe(
        [&](const BerryTransaction& t) {
            EXPECT_EQ(t.amount, 1);
            berryHeroes.push_back(t.heroIndex);
        });
    std::vector<bool> events;
    auto watch = GameAnalytics::Instance().TournamentEvent.Subscribe([&](bool e) { events.push_back(e); });
    // 1200 is the highest ending that is still uploaded. It also puts the player behind the ghosts
    // at 2000 and 1500, in third place.
    Record().MainChunk.Value(1200);
    // Not ended yet: nothing to claim.
    runner.ClaimTournamentPrice();
    EXPECT_TRUE(events.empty());
    At(Record().TournamentTimeStamp.Value() + 86401 * kSecond);
    Tick();
    ASSERT_TRUE(runner.TournamentEnded.Value());
    EXPECT_EQ(runner.PlayerRank.Value(), 3);
    // The balances are taken just before the claim, so the checks hold whatever the player already
    // owned.
    const std::int32_t gems = Record().Gems.Value();
    const std::int32_t medals = Record().Medals.Value();
    // The draws pick the first, second and third companion, hero indexes 1, 2 and 3; index 0 of
    // the four heroes is not a companion.
    random.Then({0.0f, 0.5f, 0.99f});  // three berries, three companions
    runner.ClaimTournamentPrice();
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(runner.PlayerHighestWorld.Value(), 1200);
    EXPECT_EQ(claimingPopups, 1);
    // Third place falls in the table's bracket for rank 3: 300 gems, 75 medals and 3 berries.
    EXPECT_EQ(Record().Gems.Value(), gems + 300);
    EXPECT_EQ(Record().Medals.Value(), medals + 75);
    EXPECT_EQ(berryHeroes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Record().TournamentIdCurrent.Value(), -1);
    EXPECT_EQ(runner.FetchAttempt.Value(), 0);
    EXPECT_FALSE(runner.TournamentEnded.Value());
    // A second press pays nothing.
    runner.ClaimTournamentPrice();
    EXPECT_EQ(Record().Gems.Value(), gems + 300);
    ASSERT_TRUE(Settle());
    std::vector<BackendServer::Json> scripts;
    for (const auto& call : server.CallsTo("ExecuteCloudScript")) {
        // Other scripts may go through the same call, so only the tag uploads are counted.
        if (call.Parsed()["FunctionName"] == "updatePlayerTag") scripts.push_back(call.Parsed());
    }
    ASSERT_EQ(scripts.size(), 1u);
    const auto& body = scripts[0];
    EXPECT_EQ(body["FunctionName"], "updatePlayerTag");
    EXPECT_EQ(body["FunctionParameter"]["Tag"], "T1");
    EXPECT_EQ(body["FunctionParameter"]["Data"],
              DataHelper::ConvertInt16ArrayToString(Flat(1200)));
    EXPECT_EQ(server.Statistic(*Service().LoggedOnPlayerId.Value(), "T1"), 1);
    berries.Dispose();
    watch.Dispose();
}

TEST_F(TournamentRunnerTest, ARunEndingAbove1200IsNotUploadedButStillPaid) {
    LogIn();
    At(kSaturday + 2 * kHour);
    WriteRuns({Ghost("G1", Flat(5))}, Today());
    Running(0);
    TournamentRunner& runner = Start();
    // One above the highest ending that is uploaded; rank and prize do not depend on that limit.
    Record().MainChunk.Value(1201);
    At(Record().TournamentTimeStamp.Value() + 86401 * kSecond);
    Tick();
    const std::int32_t gems = Record().Gems.Value();
    runner.ClaimTournamentPrice();
    EXPECT_EQ(Record().Gems.Value(), gems + 500);  // first place
    ASSERT_TRUE(Settle());
    for (const auto& call : server.CallsTo("ExecuteCloudScript")) {
        EXPECT_NE(call.Parsed()["FunctionName"], "updatePlayerTag");
    }
    // The server holds no "T1" statistic either, so nothing of the run reached it.
    EXPECT_FALSE(server.Statistic(*Service().LoggedOnPlayerId.Value(), "T1").has_value());
}

TEST_F(TournamentRunnerTest, TrophiesAreBoughtOneTierAtATimeAndSetTheDamageFactors) {
    Record().Medals.Value(450);
    TournamentRunner& runner = Start();
    // At start-up the next tier is bought, without a popup.
    EXPECT_EQ(Record().Trophies.Value(), 1);
    EXPECT_EQ(Record().Medals.Value(), 350);
    EXPECT_EQ(trophyPopups, 0);
    // Bronze doubles tap damage, which is the Hero factor; Silver gives the factor for all damage
    // and Gold the one for companions.
    EXPECT_DOUBLE_EQ(TrophyMultipliers::Instance().Hero.Value().ToDouble(), 2.0);
    runner.TryToBuyTrophy(true);
    Run(0.1);
    EXPECT_EQ(Record().Trophies.Value(), 2);
    EXPECT_EQ(Record().Medals.Value(), 50);
    EXPECT_EQ(trophyPopups, 1);
    EXPECT_DOUBLE_EQ(runner.TrophyHeroDamageMultiplier.Value().ToDouble(), 2.0);
    EXPECT_DOUBLE_EQ(runner.TrophyAllDamageMultiplier.Value().ToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(runner.TrophyCompanionDamageMultiplier.Value().ToDouble(), 1.0);
    runner.TryToBuyTrophy(true);  // too few medals for Gold
    EXPECT_EQ(Record().Trophies.Value(), 2);
    Record().Medals.Value(5000);
    runner.TryToBuyTrophy(true);
    runner.TryToBuyTrophy(true);  // nothing above Gold
    EXPECT_EQ(Record().Trophies.Value(), 3);
    // Gold costs 800, so 5000 - 800 = 4200; the second try takes nothing.
    EXPECT_EQ(Record().Medals.Value(), 4200);
    EXPECT_DOUBLE_EQ(TrophyMultipliers::Instance().Companion.Value().ToDouble(), 2.0);
    End();
    // The factors live in a process-wide object, so releasing the runner has to put them back to
    // 1.
    EXPECT_DOUBLE_EQ(TrophyMultipliers::Instance().Companion.Value().ToDouble(), 1.0);
}

TEST_F(TournamentRunnerTest, TheUnlockPopupShowsOnlyWhenTheFeatureOpensDuringTheScene) {
    // The feature opens at lifetime chunk 45, so 44 is the last locked value.
    Record().LifetimeChunk.Value(44);
    TournamentRunner& runner = Start();
    EXPECT_FALSE(runner.TournamentsUnlocked.Value());
    Record().LifetimeChunk.Value(45);
    Run(0.1);
    EXPECT_TRUE(runner.TournamentsUnlocked.Value());
    EXPECT_EQ(unlockedPopups, 1);
    End();
    // The second scene starts with chunk 45 already in the record; being open from the start is no
    // opening, and the count stays at 1.
    Start();
    Run(0.1);
    EXPECT_EQ(unlockedPopups, 1);
}

}  // namespace
}  // namespace delve
