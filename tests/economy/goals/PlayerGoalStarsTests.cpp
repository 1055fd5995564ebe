// Stars, star amounts and progress of a goal measured by a counter.

#include "economy/goals/PlayerGoalStars.h"

#include <gtest/gtest.h>

namespace delve {
namespace {

const std::vector<BigDouble> kThresholds = {10, 100, 1000, -1, -1};

TEST(PlayerGoalStarsTest, StarLevelCountsReachedThresholdsUpToTheFirstNegative) {
    const struct {
        double value;
        std::vector<BigDouble> thresholds;
        int stars;
    } cases[] = {
        {0, kThresholds, 0},
        {9.999, kThresholds, 0},
        {10, kThresholds, 1},  // exactly at a threshold reaches it
        {150, kThresholds, 2},
        {1e9, kThresholds, 3},  // the negative thresholds end the stars
        {1e9, {1, 2, 3, 4, 5}, 5},
        {1e9, {-1, 2, 3, 4, 5}, 0},
        {-1, {0, 1, 2, 3, 4}, 0},  // NumCreatures of a player without creatures
        {5, {}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerGoalStars::GetStarLevel(c.value, c.thresholds), c.stars) << c.value;
    }
}

TEST(PlayerGoalStarsTest, ReqIsZeroBeforeTheFirstStarAndNegativePastTheLast) {
    EXPECT_EQ(PlayerGoalStars::GetReq(-1, kThresholds), BigDouble::ZERO);
    EXPECT_EQ(PlayerGoalStars::GetReq(0, kThresholds), BigDouble(10));
    EXPECT_EQ(PlayerGoalStars::GetReq(2, kThresholds), BigDouble(1000));
    EXPECT_EQ(PlayerGoalStars::GetReq(3, kThresholds), BigDouble(-1));
    EXPECT_EQ(PlayerGoalStars::GetReq(5, kThresholds), BigDouble(-1));
}

TEST(PlayerGoalStarsTest, ProgressRunsFromTheLastClaimedStarToTheNext) {
    const struct {
        double value;
        int claimed;
        std::vector<BigDouble> thresholds;
        float progress;
    } cases[] = {
        {5, 0, kThresholds, 0.5f},
        {150, 0, kThresholds, 1.0f},  // beyond the next star: clamped
        {150, 1, kThresholds, 1.0f},
        {55, 1, kThresholds, 0.5f},
        {150, 2, kThresholds, 50.0f / 900.0f},
        {0, 1, kThresholds, 0.0f},  // below the claimed star: clamped
        {2000, 3, kThresholds, 0.0f},
        {2000, 5, {1, 2, 3, 4, 5}, 0.0f},  // every star claimed
        {7, 1, {7, 7, -1, -1, -1}, 1.0f},  // two stars at one amount
        {6, 1, {7, 8, -1, -1, -1}, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerGoalStars::GetProgress(c.value, c.claimed, c.thresholds), c.progress)
            << c.value << " " << c.claimed;
    }
}

}  // namespace
}  // namespace delve
