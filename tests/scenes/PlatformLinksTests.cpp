// The engine joined to the interface: cameras follow the interface's screen, and a finger over an
// interface element is reported as such (and only while the links stand).
#include "scenes/PlatformLinks.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/input/Input.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve {
namespace {

using engine::Camera;
using engine::Input;

class PlatformLinksTest : public ui::testing::UiFixture {
protected:
    PlatformLinksTest() { Panel("Button", 0, 0, 200, 100); }
    // Puts the primary finger down at a point and lets a frame apply it.
    void FingerAt(float x, float y) {
        Input::TouchDown(0, {x, y});
        engine.Step();
    }
};

TEST_F(PlatformLinksTest, CamerasFollowTheInterfacesScreen) {
    std::optional<scenes::PlatformLinks> links(std::in_place);
    EXPECT_EQ(Camera::screenSize().width, 1000);  // the fixture's screen
    EXPECT_EQ(Camera::screenSize().height, 2000);
    ui::Screen::SetSize(720, 1280);  // a later change is followed too
    EXPECT_EQ(Camera::screenSize().width, 720);
    EXPECT_EQ(Camera::screenSize().height, 1280);
    links.reset();
    EXPECT_EQ(Camera::screenSize().width, Camera::kDefaultScreenWidth);
    EXPECT_EQ(Camera::screenSize().height, Camera::kDefaultScreenHeight);
}

TEST_F(PlatformLinksTest, AFingerOnAnElementIsOverTheInterface) {
    std::optional<scenes::PlatformLinks> links(std::in_place);
    struct Case {
        float x;
        float y;
        bool over;
    };
    for (const Case c :
         {Case{50, 50, true}, Case{199, 99, true}, Case{500, 50, false}, Case{50, 1500, false}}) {
        FingerAt(c.x, c.y);
        EXPECT_EQ(Input::IsFingerOverInterface(0), c.over) << c.x << "," << c.y;
        Input::TouchUp(0, {c.x, c.y});
        engine.Step();
    }
    FingerAt(50, 50);
    links.reset();
    EXPECT_FALSE(Input::IsFingerOverInterface(0));  // no hit test once the links are gone
}

TEST_F(PlatformLinksTest, AnEarlierHitTestIsPutBack) {
    Input::SetInterfaceHitTest([](int, const engine::Vector2&) { return true; });
    {
        const scenes::PlatformLinks links;
        FingerAt(500, 500);
        EXPECT_FALSE(Input::IsFingerOverInterface(0));
    }
    EXPECT_TRUE(Input::IsFingerOverInterface(0));
    Input::SetInterfaceHitTest(nullptr);
}

}  // namespace
}  // namespace delve
