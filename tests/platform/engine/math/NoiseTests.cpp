// Gradient noise: range, repeatability, smoothness, and the value at lattice points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/math/Noise.h"

namespace delve::engine {
namespace {

TEST(NoiseTest, ValuesStayInRangeRepeatAndChangeSmoothly) {
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float x = static_cast<float>(i) * 0.173f - 300.0f;
        const float y = static_cast<float>(i % 97) * 0.311f;
        const float v = PerlinNoise(x, y);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        EXPECT_EQ(v, PerlinNoise(x, y));
        // A small step moves the value a little.
        EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - v), 0.01f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.25f);  // it really varies
    EXPECT_GT(hi, 0.75f);
    for (float p : {0.0f, 1.0f, -7.0f, 300.0f}) EXPECT_FLOAT_EQ(PerlinNoise(p, 2.0f), 0.5f);
    EXPECT_EQ(PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
}

}  // namespace
}  // namespace delve::engine
