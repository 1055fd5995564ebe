// Keyframed curves for fades, mixer mappings and roll-offs.
#include "platform/audio/AudioCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace delve::audio {
namespace {

// The value falls from 1 to 0 over 0.25, so 0.0625 is a quarter of the way and gives 0.75. These
// times and values are exact in binary, which allows EXPECT_EQ.
TEST(AudioCurveTests, ALinearCurveIsExactAndFlatOutside) {
    const AudioCurve c = AudioCurve::Linear(0.0f, 1.0f, 0.25f, 0.0f);
    EXPECT_EQ(c.Evaluate(-1.0f), 1.0f);
    EXPECT_EQ(c.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(c.Evaluate(0.0625f), 0.75f);
    EXPECT_EQ(c.Evaluate(0.125f), 0.5f);
    EXPECT_EQ(c.Evaluate(0.25f), 0.0f);
    EXPECT_EQ(c.Evaluate(9.0f), 0.0f);
}

TEST(AudioCurveTests, AnEaseCurveMeetsItsKeysAndIsSymmetric) {
    const AudioCurve c = AudioCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_EQ(c.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 0.5f);
    EXPECT_EQ(c.Evaluate(2.0f), 1.0f);
    EXPECT_NEAR(c.Evaluate(0.5f) + c.Evaluate(1.5f), 1.0f, 1e-6f);
    // A straight line would have reached exactly 0.25 at this time.
    EXPECT_LT(c.Evaluate(0.5f), 0.25f);  // slow start
}

TEST(AudioCurveTests, KeysKeepTimeOrderAndReplaceAtTheSameTime) {
    AudioCurve c;
    // A curve without keys evaluates to zero.
    EXPECT_EQ(c.Evaluate(1.0f), 0.0f);
    c.AddKey({2.0f, 4.0f, 0.0f, 0.0f});
    c.AddKey({0.0f, 1.0f, 0.0f, 0.0f});
    c.AddKey({2.0f, 3.0f, 0.0f, 0.0f});
    // A key at a time that is not finite is dropped, so two keys remain: the later one at 2.0
    // replaced the value 4 with 3.
    c.AddKey({std::numeric_limits<float>::infinity(), 9.0f, 0.0f, 0.0f});
    ASSERT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.Evaluate(5.0f), 3.0f);
    // A NaN time yields the first key's value.
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(AudioCurve::Constant(0.5f).Evaluate(100.0f), 0.5f);
}

TEST(AudioCurveTests, AnInfiniteTangentHoldsTheStep) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangents are the two facing the segment: outgoing on the first key, incoming on
    // the second. The value stays at 0 until the second key's time is reached.
    const AudioCurve c({{0.0f, 0.0f, 0.0f, inf}, {1.0f, 1.0f, inf, 0.0f}});
    EXPECT_EQ(c.Evaluate(0.9f), 0.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 1.0f);
}

}  // namespace
}  // namespace delve::audio
