// The backend opens only with what it needs, and its screenshots are what it drew.
#include "platform/desktop/Desktop.h"

#include <gtest/gtest.h>

#include "tests/platform/desktop/DesktopFixture.h"
#include "tests/support/TempFolder.h"

namespace delve::desktop {
namespace {

// Opens the desktop on a software renderer and checks it from outside, by the screen size it
// reports and the pixels it gives back. The first two tests use the fixture's desktop; the last
// two reset it and open one with options of their own. Pixel rows count down from the top while
// panels are placed from the lower left, so the same spot has a different y in each.
class DesktopTest : public testing::DesktopFixture {};

TEST_F(DesktopTest, ANewDesktopSizesTheScreenAndItsScreenshotIsTheFrame) {
    EXPECT_EQ(ui::Screen::width(), kWidth);
    EXPECT_EQ(ui::Screen::height(), kHeight);
    EXPECT_EQ(desktop->window().rendererName(), "software");
    Panel("Red", 0, 0, 200, 150, engine::Color::red());
    engine.Step();
    desktop->Draw();
    delve::testing::TempFolder folder;
    const std::string path = (folder.Path() / "shot.png").string();
    std::string error;
    ASSERT_TRUE(desktop->SaveScreenshot(path, error)) << error;
    const auto shot = PngFile::Read(path, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->width, kWidth);
    // The panel fills the lowest 150 rows, so row kHeight - 10 falls inside it. A pixel packs red
    // in its top byte and alpha in its lowest, which makes 0xFF0000FF opaque red.
    EXPECT_EQ(shot->Pixel(10, kHeight - 10), 0xFF0000FFu) << "lower left is red";
    EXPECT_EQ(shot->Pixel(300, 10), testing::kBackground);
}

TEST_F(DesktopTest, AResizedWindowLaysTheInterfaceOutAgain) {
    ui::RectTransform& bar = ui::RectTransform::Create("Bar", canvasObject);
    // Anchored to both upper corners, the bar takes its width from the canvas; the size delta adds
    // 0 to that and sets the height to 20.
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 20});
    bar.gameObject().AddComponent<ui::Image>().SetColor(engine::Color::red());
    SDL_SetWindowSize(desktop->window().window(), 600, 200);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 600;
    resized.window.data2 = 200;
    resized.window.windowID = SDL_GetWindowID(desktop->window().window());
    // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&resized), 1);
    desktop->input().Poll();
    EXPECT_EQ(ui::Screen::width(), 600);
    EXPECT_EQ(ui::Screen::height(), 200);
    const RgbaPicture p = Frame();
    ASSERT_EQ(p.width, 600);
    ASSERT_EQ(p.height, 200);
    EXPECT_EQ(p.Pixel(590, 5), 0xFF0000FFu) << "the bar spans the new width along the top";
    EXPECT_EQ(p.Pixel(590, 30), testing::kBackground);
}

TEST_F(DesktopTest, AMissingFontIsAClearErrorNotACrash) {
    desktop.reset();
    DesktopOptions options;
    options.window.hidden = true;
    options.window.software = true;
    options.window.requireDisplay = false;
    options.audio = false;
    options.fontPath = "/nonexistent/font.ttf";
    std::string error;
    EXPECT_EQ(Desktop::Open(options, error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

TEST_F(DesktopTest, ALogicalResolutionIsWhatTheGameSeesWhateverTheWindowSize) {
    // Assigning over a live desktop would destroy the old one only after the new one had opened,
    // so the old one is closed first.
    desktop.reset();
    DesktopOptions options;
    options.window.width = 800;
    options.window.height = 450;
    options.window.logicalWidth = 400;
    options.window.logicalHeight = 225;
    options.background = engine::Color::black();
    options.window.hidden = true;
    options.window.software = true;
    options.window.requireDisplay = false;
    options.audio = false;
    std::string error;
    desktop = Desktop::Open(options, error);
    ASSERT_NE(desktop, nullptr) << error;
    EXPECT_EQ(ui::Screen::width(), 400);
    EXPECT_EQ(ui::Screen::height(), 225);
    Panel("Red", 0, 0, 200, 225, engine::Color::red());
    engine.Step();
    desktop->Draw();
    const RgbaPicture p = desktop->Capture();
    ASSERT_EQ(p.width, 800);
    // The window is twice the logical size, so the panel's 200 units end at pixel 400: 390 is
    // inside and 410 is past it.
    EXPECT_EQ(p.Pixel(390, 200), 0xFF0000FFu) << "the left half, scaled up";
    EXPECT_EQ(p.Pixel(410, 200), testing::kBackground);
}

}  // namespace
}  // namespace delve::desktop
