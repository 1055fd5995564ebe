// The golden hammer's duration, its run on the game clock, a broken elapsed time, the end flag
// and its ad.
#include "economy/skills/HammerTimeRunner.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/helpers/TextUtils.h"
#include "state/enums/BoosterEnum.h"
#include "tests/economy/skills/SkillTestSupport.h"

namespace delve {
namespace {

// Drives the golden hammer through its stored elapsed time, game ticks and ads, and reads the
// outcome from the runner's observable values. The base duration is the setting plus the booster,
// an activation adds its own bonus, and ticks then count the sum down. The fixture sets the
// setting to 60 seconds before a test constructs the runner, so the expected durations all build
// on 60.
class HammerTimeRunnerTest : public testing::SkillTest {
protected:
    HammerTimeRunnerTest() { GameSettings::Instance().GoldenHammerInitialDuration = 60; }
    static void HammerBooster(float seconds) {
        Data().BoostersEffect[static_cast<std::size_t>(BoosterEnum::HammerDuration)].Value(seconds);
    }
};

TEST_F(HammerTimeRunnerTest, TheFullDurationIsTheBasePlusTheCutBoosterPlusTheBonus) {
    HammerBooster(30.9f);
    HammerTimeRunner& hammer = HammerTimeRunner::Construct();
    // The booster's 30.9 is cut to 30 before it is added: 60 + 30 = 90.
    EXPECT_EQ(hammer.BaseDuration.Value(), 90);
    EXPECT_FALSE(hammer.Active.Value());  // the new record's hammer ran out long ago
    hammer.ActivateHammerTime(0);
    EXPECT_EQ(hammer.FullDuration.Value(), 90);
    EXPECT_EQ(hammer.SecondsLeft.Value(), 90);
    // The bonus of 10 goes into the full duration only. The base stays at 90, so a bonus does not
    // carry over into later activations.
    hammer.ActivateHammerTime(10);
    EXPECT_EQ(hammer.FullDuration.Value(), 100);
    EXPECT_EQ(hammer.BaseDuration.Value(), 90);
    // Cutting -0.5 toward zero gives 0 and a base of 60, where rounding down would give 59.
    HammerBooster(-0.5f);  // cut toward zero
    EXPECT_EQ(hammer.BaseDuration.Value(), 60);
}

TEST_F(HammerTimeRunnerTest, ItRunsOnGameTicksWithTruncatedSecondsAndStopsGrowingAfterTwoDays) {
    HammerBooster(30.0f);
    HammerTimeRunner& hammer = HammerTimeRunner::Construct();
    hammer.ActivateHammerTime(0);
    WallSeconds(3600);  // time away does not count
    // 455 ticks of a tenth make 45.5 s. The elapsed time is what gets truncated, so 90 - 45 leaves
    // 45, not 44.
    GameTicks(455, kSecond / 10);
    EXPECT_EQ(hammer.SecondsLeft.Value(), 45);
    EXPECT_TRUE(hammer.Active.Value());
    GameSeconds(45);
    EXPECT_FALSE(hammer.Active.Value());
    // From the idle mark on, the stored time stays put, so three more seconds must not change it.
    Data().HammerTimeElapsedTime.Value(HammerTimeRunner::kIdleTicks);
    GameSeconds(3);
    EXPECT_EQ(Data().HammerTimeElapsedTime.Value(), HammerTimeRunner::kIdleTicks);
}

TEST_F(HammerTimeRunnerTest, ANegativeElapsedTimeEndsTheBoostAlsoAfterTheDurationChanges) {
    Data().HammerTimeElapsedTime.Value(-5 * kSecond);  // as a broken save would hold it
    HammerTimeRunner& hammer = HammerTimeRunner::Construct();
    EXPECT_EQ(hammer.SecondsLeft.Value(), 0);
    EXPECT_FALSE(hammer.Active.Value());
    // The negative time is replaced by the full duration, which reads as just finished instead of
    // as a boost longer than 60 seconds.
    EXPECT_EQ(Data().HammerTimeElapsedTime.Value(), 60 * kSecond);
    // The duration grows to 80 and the stored time moves with it. Had it stayed at 60, the
    // finished hammer would come back with 20 seconds left.
    HammerBooster(20.0f);
    EXPECT_EQ(Data().HammerTimeElapsedTime.Value(), 80 * kSecond);
    EXPECT_FALSE(hammer.Active.Value());
}

TEST_F(HammerTimeRunnerTest, ItEndsOnlyAfterItWasSeenActiveInThisScene) {
    HammerTimeRunner& hammer = HammerTimeRunner::Construct();
    EXPECT_FALSE(hammer.HammerTimeEnded.Value());  // expired before the scene
    EXPECT_EQ(hammer.DurationLeft.Value(), TextUtils::FormatSecondsShort(0));
    hammer.ActivateHammerTime(0);
    EXPECT_TRUE(hammer.HammerTimeActive.Value());
    EXPECT_FALSE(hammer.HammerTimeEnded.Value());
    GameSeconds(60);
    EXPECT_TRUE(hammer.HammerTimeEnded.Value());
    hammer.ActivateHammerTime(0);
    EXPECT_FALSE(hammer.HammerTimeEnded.Value());
}

class HammerAdTest : public testing::SkillAdTest {};

TEST_F(HammerAdTest, OnlyAFinishedHammerAdStartsTheBoost) {
    struct Case {
        AdPlacement placement;
        sdk::AdOutcome outcome;
        bool active;
    };
    // The cases share one hammer, so the row that starts it has to come last; after it, Active
    // would be true for any row.
    const Case cases[] = {
        {AdPlacement::TeamBoost, sdk::AdOutcome::Finished, false},
        {AdPlacement::HammerTime, sdk::AdOutcome::Skipped, false},
        {AdPlacement::HammerTime, sdk::AdOutcome::Failed, false},
        {AdPlacement::HammerTime, sdk::AdOutcome::Finished, true},
    };
    HammerTimeRunner& hammer = HammerTimeRunner::Construct();
    hammer.PostInit();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement) * 10 + static_cast<int>(c.outcome));
        Watch(c.placement, c.outcome);
        EXPECT_EQ(hammer.Active.Value(), c.active);
    }
}

}  // namespace
}  // namespace delve
