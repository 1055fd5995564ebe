// The canvas fits its design into any screen, the camera keeps the corridor's width on narrow
// screens, and the health bar never fills outside its bar.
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

struct FitCase {
    int width;
    int height;
    float scale;  // canvas units per pixel
};

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    void TearDown() override {
        ui::Screen::SetSize(ui::Screen::kDefaultWidth, ui::Screen::kDefaultHeight);
    }
    engine::Engine engine;
};

TEST_P(CanvasFitTest, TheWholeDesignFitsTheScreenAtTheLargestScale) {
    const FitCase c = GetParam();
    ui::Screen::SetSize(c.width, c.height);
    engine::GameObject& object = engine::GameObject::Create("Canvas");
    auto& canvas = object.AddComponent<ui::Canvas>();
    object.AddComponent<ui::CanvasScaler>();
    object.AddComponent<CanvasFit>();
    engine.Step();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
    EXPECT_LE(kHudDesignWidth * canvas.scaleFactor(), static_cast<float>(c.width) + 0.5f);
    EXPECT_LE(kHudDesignHeight * canvas.scaleFactor(), static_cast<float>(c.height) + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTest,
                         ::testing::Values(FitCase{1280, 720, 2.0f / 3.0f},
                                           FitCase{1920, 1080, 1.0f},
                                           FitCase{2560, 1080, 1.0f},     // wider: by the height
                                           FitCase{1080, 1920, 0.5625f},  // portrait: by the width
                                           FitCase{1024, 768, 1024.0f / 1920.0f}));

TEST_F(CanvasFitTest, AResizedScreenFitsTheCanvasAgain) {
    ui::Screen::SetSize(1920, 1080);
    engine::GameObject& object = engine::GameObject::Create("Canvas");
    auto& canvas = object.AddComponent<ui::Canvas>();
    object.AddComponent<ui::CanvasScaler>();
    object.AddComponent<CanvasFit>();
    engine.Step();
    ui::Screen::SetSize(960, 1080);
    engine.Step();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f) << "now narrower than the design";
}

TEST(CameraFramingTest, ANarrowScreenKeepsTheHorizontalViewOfASquareOne) {
    constexpr double kDegrees = 180.0 / std::numbers::pi;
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
