// The canvas fits its design into any screen.
#include "scenes/ui/CanvasFit.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/Screen.h"

namespace delve::scenes {
namespace {

// Lays out a canvas under CanvasFit on screens of several shapes and reads back its scale factor.
// The factor is the smaller of screen width over design width and screen height over design
// height, so neither side of the design runs off the screen. Each case sets the screen size first,
// builds the canvas and steps the engine once before reading.
struct FitCase {
    int width;
    int height;
    float scale;  // canvas units per pixel
};

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    // The screen size is static and outlives the engine member, so it is put back here; otherwise
    // the last case's size would leak into later tests.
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

// For 1024x768 the ratios are 1024/1920 = 0.533 and 768/1080 = 0.711; the smaller, the width's, is
// taken.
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
    // The canvas already exists, so the fit has to follow a later change: 960/1920 = 0.5 against
    // 1080/1080 = 1.
    ui::Screen::SetSize(960, 1080);
    engine.Step();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f) << "now narrower than the design";
}

}  // namespace
}  // namespace delve::scenes
