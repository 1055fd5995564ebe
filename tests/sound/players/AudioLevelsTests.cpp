// The level algebra of the sound tree: own x parent x user, clamped.
#include "sound/players/AudioLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sound/players/ParameterSlew.h"

namespace delve {
namespace {

struct LevelCase {
    float own, parent, user, volume, pitch;
};

class LevelClampTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelClampTest, ProductIsClamped) {
    const LevelCase& c = GetParam();
    EXPECT_EQ(AudioLevels::Volume(c.own, c.parent, c.user), c.volume);
    EXPECT_EQ(AudioLevels::Pitch(c.own, c.parent, c.user), c.pitch);
}

// Pitch keeps its sign while volume does not: -1 x 2 x 2 = -4 becomes pitch -3 but volume 0.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelClampTest,
    ::testing::Values(LevelCase{0.8f, 0.5f, 2.0f, 0.8f, 0.8f},  // 0.4 x 2 stays inside
                      LevelCase{0.8f, 0.5f, 3.0f, 1.0f, 1.2f},  // 1.2: volume capped
                      LevelCase{1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                      LevelCase{1.0f, 2.0f, 2.0f, 1.0f, 3.0f},    // pitch 4 capped at 3
                      LevelCase{-1.0f, 2.0f, 2.0f, 0.0f, -3.0f},  // pitch -4 capped at -3
                      LevelCase{1.0f, 0.0f, 5.0f, 0.0f, 0.0f},    // a silent parent silences
                      LevelCase{0.5f, 0.5f, 0.5f, 0.125f, 0.125f}));

TEST(AudioLevelsTests, NotANumberReadsAsTheLowEnd) {
    // Comparisons with NaN are false, so a plain clamp could let it through. Both functions must
    // return 0 instead; for pitch that is 0 and not -3.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(AudioLevels::Volume(nan, 1.0f, 1.0f), 0.0f);
    EXPECT_EQ(AudioLevels::Pitch(nan, 1.0f, 1.0f), 0.0f);
}

struct SlewCase {
    float current, target, step, expected;
};

class SlewTest : public ::testing::TestWithParam<SlewCase> {};

// The step is a distance without sign, so the same 0.25 moves up from 0 to 0.25 and down from 1 to
// 0.75.
TEST_P(SlewTest, MovesByAtMostTheStepAndLandsOnTheTarget) {
    const SlewCase& c = GetParam();
    EXPECT_EQ(ParameterSlew::MoveTowards(c.current, c.target, c.step), c.expected);
}

// No overshoot: 0.9 + 0.25 would be 1.15, but the result is the target, 1. A step of 0 is allowed
// and leaves a value at its target.
INSTANTIATE_TEST_SUITE_P(Table, SlewTest,
                         ::testing::Values(SlewCase{0.0f, 1.0f, 0.25f, 0.25f},
                                           SlewCase{1.0f, 0.0f, 0.25f, 0.75f},
                                           SlewCase{0.9f, 1.0f, 0.25f, 1.0f},   // within reach
                                           SlewCase{0.75f, 1.0f, 0.25f, 1.0f},  // exactly
                                           SlewCase{0.5f, 0.5f, 0.0f, 0.5f}));

}  // namespace
}  // namespace delve
