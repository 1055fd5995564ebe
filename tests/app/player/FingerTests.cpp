// The scripted player's finger: one event per frame as a touch screen reports them, presses that
// reach the button under the finger, and touches on the interface that the world is told of.
#include "app/player/Finger.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/input/Input.h"
#include "platform/ui/Button.h"
#include "scenes/PlatformLinks.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::app::player {
namespace {

using engine::TouchPhase;

class FingerTest : public ui::testing::UiFixture {
protected:
    FingerTest() {
        ui::RectTransform& rt = Panel("Button", 0, 0, 100, 100);
        rt.gameObject().AddComponent<ui::Button>().onClick.AddListener([this] { ++clicks; });
    }

    // The touch of the finger in the frame just stepped, as "Began@x,y"; "none" without one.
    static std::string TouchNow() {
        if (engine::Input::touchCount() == 0) return "none";
        const engine::Touch t = engine::Input::GetTouch(0);
        static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        return std::string(kPhases[static_cast<int>(t.phase)]) + "@" +
               std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.position.y));
    }

    std::vector<std::string> Frames(int count) {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            engine.Step();
            seen.push_back(TouchNow());
        }
        return seen;
    }

    scenes::PlatformLinks links;
    Finger finger{engine};
    int clicks = 0;
};

TEST_F(FingerTest, ATapOnAButtonPressesItOnceInTheFrameItIsLifted) {
    finger.Tap({50, 50}, 2);
    EXPECT_TRUE(finger.Busy());
    engine.Step();  // down
    EXPECT_EQ(clicks, 0);
    engine.Step();  // up: the click
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(finger.Busy()) << "the rest after the tap";
    engine.StepFrames(2);
    EXPECT_FALSE(finger.Busy());
    EXPECT_EQ(clicks, 1);
}

TEST_F(FingerTest, GesturesPlayOneEventPerFrameAsATouchScreenReportsThem) {
    struct Case {
        const char* gesture;
        std::function<void(Finger&)> give;
        std::vector<std::string> frames;
    };
    const std::vector<Case> cases = {
        {"tap",
         [](Finger& f) {
             f.Tap({300, 400}, 1);
         },
         {"none", "Began@300,400", "Ended@300,400", "none"}},
        {"hold",
         [](Finger& f) {
             f.Hold({300, 400}, 2, 0);
         },
         {"none", "Began@300,400", "Stationary@300,400", "Stationary@300,400", "Ended@300,400"}},
        {"swipe",
         [](Finger& f) {
             f.Swipe({{300, 400}, {340, 400}, {380, 420}}, 0);
         },
         {"none", "Began@300,400", "Moved@340,400", "Moved@380,420", "Ended@380,420"}},
    };
    for (const Case& c : cases) {
        c.give(finger);
        // The events of a gesture given between frames start in the frame after next: the finger
        // plays them in a frame's input phase, and the touch input shows them one frame later.
        const std::vector<std::string> seen = Frames(static_cast<int>(c.frames.size()));
        EXPECT_EQ(seen, c.frames) << c.gesture;
        engine.StepFrames(2);
    }
}

TEST_F(FingerTest, TheWorldIsToldAFingerOnAButtonIsOverTheInterfaceAndOneBesideItIsNot) {
    finger.Hold({50, 50}, 3, 0);
    engine.StepFrames(3);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_TRUE(engine::Input::IsFingerOverInterface(engine::Input::GetTouch(0).fingerId));
    finger.Lift();
    engine.StepFrames(2);
    finger.Hold({500, 500}, 3, 0);
    engine.StepFrames(3);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_FALSE(engine::Input::IsFingerOverInterface(engine::Input::GetTouch(0).fingerId));
}

TEST_F(FingerTest, LiftingDropsTheRestOfTheGestureAndReleasesTheFinger) {
    finger.Hold({300, 400}, 100, 0);
    engine.StepFrames(3);
    ASSERT_EQ(TouchNow(), "Stationary@300,400");
    finger.Lift();
    EXPECT_FALSE(finger.Busy());
    EXPECT_FALSE(finger.Down());
    const std::vector<std::string> seen = Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"Ended@300,400", "none"}));
}

}  // namespace
}  // namespace delve::app::player
