// The frame-rate counter over the last 64 frames, and its early values while slots are still 0.
#include "core/clock/FrameRateCounter.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {
namespace {

class FrameRateCounterTest : public ::testing::Test {
protected:
    FrameRateCounterTest()
        : counter(engine::GameObject::Create("Fps").AddComponent<FrameRateCounter>()) {
        FrameRateCounter::ResetForTests();
    }
    ~FrameRateCounterTest() override { FrameRateCounter::ResetForTests(); }

    engine::Engine engine;
    FrameRateCounter& counter;
};

TEST_F(FrameRateCounterTest, NothingIsCountedBeforeTheFirstFrame) {
    EXPECT_EQ(FrameRateCounter::HighFps(), 0.0f);
    EXPECT_EQ(FrameRateCounter::LowFps(), 0.0f);
    EXPECT_EQ(FrameRateCounter::AvgFps(), 0.0f);
}

TEST_F(FrameRateCounterTest, SixtyFourFramesOfAThirtiethGiveThirtyForAllThree) {
    engine.StepFrames(64, 1.0 / 30.0);
    EXPECT_FLOAT_EQ(FrameRateCounter::HighFps(), 30.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::LowFps(), 30.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::AvgFps(), 30.0f);
}

TEST_F(FrameRateCounterTest, EarlyFramesCountTheEmptySlots) {
    engine.StepFrames(4, 1.0 / 30.0);
    EXPECT_FLOAT_EQ(FrameRateCounter::HighFps(), 100.0f);  // a slot at 0, floored at 0.01 s
    EXPECT_FLOAT_EQ(FrameRateCounter::LowFps(), 30.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::AvgFps(), 64.0f / (4.0f / 30.0f));
}

TEST_F(FrameRateCounterTest, OneLongFrameAmongShortOnes) {
    for (int i = 0; i < 63; ++i) counter.Count(1.0f / 60.0f);
    counter.Count(0.5f);
    EXPECT_FLOAT_EQ(FrameRateCounter::LowFps(), 2.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::HighFps(), 60.0f);
    // The long frame leaves the window 64 frames later.
    for (int i = 0; i < 64; ++i) counter.Count(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::LowFps(), 60.0f);
}

TEST_F(FrameRateCounterTest, VeryShortFramesAreCappedAtAHundred) {
    for (int i = 0; i < 64; ++i) counter.Count(0.001f);
    EXPECT_FLOAT_EQ(FrameRateCounter::HighFps(), 100.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::LowFps(), 100.0f);
    EXPECT_NEAR(FrameRateCounter::AvgFps(), 1000.0f, 0.01f);  // the average is not capped
}

TEST_F(FrameRateCounterTest, APausedGameGivesNoInfiniteAverage) {
    for (int i = 0; i < 64; ++i) counter.Count(0.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::AvgFps(), 100.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::HighFps(), 100.0f);
}

// Once the window is full of equal frames, a further equal frame changes nothing in it; the rates
// must still be what this counter measured, whatever cleared or overwrote them in between.
TEST_F(FrameRateCounterTest, AnUnchangedWindowStillPublishesItsRates) {
    FrameRateCounter& other = engine::GameObject::Create("Other").AddComponent<FrameRateCounter>();
    for (int i = 0; i < 64; ++i) counter.Count(1.0f / 30.0f);
    struct Case {
        const char* what;
        void (*between)(FrameRateCounter& other);
    };
    const Case cases[] = {
        {"nothing", [](FrameRateCounter&) {}},
        {"a reset", [](FrameRateCounter&) { FrameRateCounter::ResetForTests(); }},
        {"another counter's frame", [](FrameRateCounter& o) { o.Count(0.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.between(other);
        counter.Count(1.0f / 30.0f);
        EXPECT_FLOAT_EQ(FrameRateCounter::HighFps(), 30.0f);
        EXPECT_FLOAT_EQ(FrameRateCounter::LowFps(), 30.0f);
        EXPECT_FLOAT_EQ(FrameRateCounter::AvgFps(), 30.0f);
    }
    // A frame that differs from the one it replaces is measured anew.
    counter.Count(0.25f);
    EXPECT_FLOAT_EQ(FrameRateCounter::LowFps(), 4.0f);
    EXPECT_FLOAT_EQ(FrameRateCounter::HighFps(), 30.0f);
}

}  // namespace
}  // namespace delve
