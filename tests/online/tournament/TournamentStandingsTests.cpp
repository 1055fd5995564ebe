// The standings: the point of a tournament time, ghosts moving linearly between their points and
// staying at their last value, hidden before their delay, and the ranking with the player after
// the ghosts it ties with and the excluded players dropped.
#include "online/tournament/TournamentStandings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace delve {
namespace {

constexpr std::int32_t kInterval = 960;
constexpr std::int32_t kPoints = 90;

std::vector<std::int16_t> Points(std::vector<std::int16_t> head, std::int16_t rest) {
    head.resize(kPoints, rest);
    return head;
}

TournamentRunStruct Ghost(std::string id, std::vector<std::int16_t> run, std::int32_t variation = 0) {
    TournamentRunStruct ghost;
    ghost.PlayerId = std::move(id);
    ghost.Run = std::move(run);
    ghost.Variation = variation;
    return ghost;
}

TournamentRunStruct Player(std::int16_t score) {
    TournamentRunStruct player;
    player.PlayerId = "me";
    player.CurrentScore = score;
    return player;
}

std::vector<std::string> Order(const std::vector<TournamentRunStruct>& runs) {
    std::vector<std::string> ids;
    for (const TournamentRunStruct& run : runs) ids.push_back(run.PlayerId);
    return ids;
}

TEST(TournamentStandingsTest, ThePointOfATime) {
    struct Case {
        double seconds;
        std::int32_t point;
    };
    const Case cases[] = {{-5.0, 0}, {0.0, 0}, {959.9, 0}, {960.0, 1}, {1440.0, 1},
                          {85439.0, 88}, {85440.0, 89}, {86400.0, 89}, {1.0e9, 89}};
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentStandings::GetNextPoint(c.seconds, kInterval, kPoints), c.point)
            << c.seconds;
    }
    EXPECT_EQ(TournamentStandings::GetNextPoint(25.0, 10, 3), 2);
}

TEST(TournamentStandingsTest, AGhostMovesLinearlyAcrossEachInterval) {
    // 10 at point 0, 20 at point 1, then 50 from point 2 on, ending at 77.
    std::vector<std::int16_t> run = Points({10, 20}, 50);
    run.back() = 77;
    struct Case {
        double seconds;
        std::int16_t score;
    };
    const Case cases[] = {
        {-0.5, -1},  {0.0, 0},   {480.0, 5},  {959.0, 9},  {960.0, 10},
        {1440.0, 15}, {1919.0, 19}, {1920.0, 20}, {2400.0, 35}, {86400.0, 77}, {200000.0, 77},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentStandings::GhostScore(run, c.seconds, kInterval, kPoints), c.score)
            << c.seconds;
    }
}

TEST(TournamentStandingsTest, ExtremeRunsStayWithinTheirValues) {
    // The step from the lowest to the highest 16-bit value is computed without wrapping.
    const std::vector<std::int16_t> run = Points({-32768, 32767}, 32767);
    EXPECT_EQ(TournamentStandings::GhostScore(run, 960.0 + 480.0, kInterval, kPoints), -1);
    EXPECT_EQ(TournamentStandings::GhostScore(run, 960.0 + 959.0, kInterval, kPoints), 32698);
    EXPECT_EQ(TournamentStandings::GhostScore(run, 86400.0, kInterval, kPoints), 32767);
    EXPECT_EQ(TournamentStandings::GhostScore({}, 500.0, kInterval, kPoints), 0);
}

TEST(TournamentStandingsTest, AGhostWithADelayAppearsOnlyOnceItHasPassed) {
    std::vector<TournamentRunStruct> runs{Ghost("late", Points({5}, 5), 200)};
    EXPECT_EQ(TournamentStandings::Rank(runs, {}, Player(0), 199.0, kInterval, kPoints), 1);
    EXPECT_EQ(runs[1].PlayerId, "late");
    EXPECT_EQ(runs[1].CurrentScore, -1);

    std::vector<TournamentRunStruct> later{Ghost("late", Points({960}, 960), 200)};
    TournamentStandings::Rank(later, {}, Player(0), 200.0 + 480.0, kInterval, kPoints);
    EXPECT_EQ(later[0].PlayerId, "late");
    EXPECT_EQ(later[0].CurrentScore, 480);
}

TEST(TournamentStandingsTest, TheRankingDropsExcludedIdsAndPutsTheGhostBeforeATiedPlayer) {
    std::vector<TournamentRunStruct> runs{
        Ghost("anchor", Points({}, 99)), Ghost("a", Points({}, 10)), Ghost("b", Points({}, 30)),
        Ghost("me", Points({}, 99)),    Ghost("c", Points({}, 20)), Ghost("d", Points({}, 20))};
    const std::int32_t rank = TournamentStandings::Rank(runs, {"anchor", "me"}, Player(20),
                                                        86400.0, kInterval, kPoints);
    EXPECT_EQ(Order(runs), (std::vector<std::string>{"b", "c", "d", "me", "a"}));
    EXPECT_EQ(rank, 4);
    // The player's own row is scored as given, not replayed.
    EXPECT_EQ(runs[3].CurrentScore, 20);
}

}  // namespace
}  // namespace delve
