// The camera keeps the corridor's width on narrow screens, and the health bar never fills outside
// its bar.
#include "scenes/main/HudLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/Screen.h"

namespace delve::scenes {
namespace {

// Checks two calculations of the display with plain numbers, without building a scene: the
// camera's field of view for a screen shape, and the filled share of the health bar. Both are also
// given input no screen or chunk should produce, and must answer with a usable value.
TEST(CameraFramingTest, ANarrowScreenKeepsTheHorizontalViewOfASquareOne) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    // Half the view's height at distance 1. Times the aspect it is half the width, so at aspect
    // 0.5 the vertical value must be twice the square screen's.
    const auto halfTan = [&](double degrees) { return std::tan(degrees / 2.0 / kDegrees); };
    const double square = halfTan(CameraFraming::kFieldOfView);
    for (float aspect : {1.0f, 0.75f, 0.5625f, 0.4f}) {
        const double vertical = halfTan(CameraFraming::FieldOfViewFor(aspect));
        EXPECT_NEAR(vertical * aspect, square, 1e-5) << "aspect " << aspect;
    }
    for (float aspect : {16.0f / 9.0f, 2.4f}) {
        EXPECT_EQ(CameraFraming::FieldOfViewFor(aspect), CameraFraming::kFieldOfView)
            << "a wide screen sees more at the sides, not less above";
    }
    for (float aspect : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(CameraFraming::FieldOfViewFor(aspect), CameraFraming::kFieldOfView);
    }
}

TEST(ChunkHealthFillTest, TheShareLeftStaysWithinTheBar) {
    struct Case {
        double current;
        double max;
        float share;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 50 of 200 is 0.25 and 300 of 200 is held at 1. NaN never equals anything, so the NaN rows
    // pass only if the share is a real 0.
    for (const Case& c :
         {Case{50, 200, 0.25f}, Case{200, 200, 1.0f}, Case{0, 200, 0.0f}, Case{300, 200, 1.0f},
          Case{-5, 200, 0.0f}, Case{5, 0, 0.0f}, Case{5, -1, 0.0f}, Case{nan, 200, 0.0f},
          Case{5, nan, 0.0f}, Case{5, inf, 0.0f}}) {
        EXPECT_EQ(ChunkHealthFill::Share(c.current, c.max), c.share)
            << c.current << " of " << c.max;
    }
}

}  // namespace
}  // namespace delve::scenes
