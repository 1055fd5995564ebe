// Touches, the pointer and keys: events wait for the next frame, phases change once per frame,
// the primary finger drives the pointer, and the interface hit test hook.
#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/input/Input.h"

namespace delve::engine {
namespace {

// Injects raw touch, mouse and key events, steps the engine and reads back what a frame's code
// would see. Injection only queues: a step applies what is waiting, but holds back an event that
// would hide an earlier one on the same finger, button or key, so a press and its release show in
// separate frames. Input is reached through static calls, yet its state lives with the current
// engine, which the fixture creates afresh for each test.
class InputTest : public ::testing::Test {
protected:
    // An installed hit test may capture a test's locals by reference, so it must not outlive that
    // test.
    ~InputTest() override { Input::SetInterfaceHitTest(nullptr); }

    // The phases of this frame's touches, in order.
    static std::vector<std::pair<int, TouchPhase>> Phases() {
        std::vector<std::pair<int, TouchPhase>> out;
        // Pairs of id and phase let one comparison check the number of touches, their order and
        // their phases together.
        for (const Touch& t : Input::touches()) out.emplace_back(t.fingerId, t.phase);
        return out;
    }

    Engine engine;
};

using P = TouchPhase;
using PhaseList = std::vector<std::pair<int, TouchPhase>>;

TEST_F(InputTest, ATapBetweenTwoFramesIsAPressInOneFrameAndAReleaseInTheNext) {
    Input::TouchDown(3, {100, 200});
    Input::TouchUp(3, {100, 200});
    EXPECT_EQ(Input::touchCount(), 0);  // nothing before the frame
    // Applies the press and leaves the release queued, so code that polls once per frame cannot
    // miss a quick tap.
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{3, P::Began}}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
    // Nothing new was injected; this step works off the release left from before. The ended touch
    // stays listed for this one frame and is gone after the next.
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{3, P::Ended}}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, AFingerMovesWithItsDeltaOrStandsStill) {
    Input::TouchDown(0, {10, 10});
    engine.Step();
    // A finger that has just landed has no earlier position to differ from.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    Input::TouchMove(0, {15, 10});
    Input::TouchMove(0, {25, 40});  // several moves in a frame: the last position counts
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Moved}}));
    // The delta spans the whole frame, from (10, 10) to (25, 40), not just the last of the two
    // moves.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{15, 30}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{25, 40}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    Input::TouchMove(0, {25, 40});  // to where it is: still stationary
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Stationary}}));
    // The release carries its own position, so the last stretch from (25, 40) to (30, 40) still
    // shows up as a delta of (5, 0), under Ended instead of Moved.
    Input::TouchUp(0, {30, 40});
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{0, P::Ended}}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
}

TEST_F(InputTest, OnlyTheFirstFingerDrivesThePointer) {
    Input::TouchDown(1, {10, 10});
    engine.Step();
    Input::TouchDown(2, {500, 500});
    // Unlike a release, a move in the landing frame is not held back: it folds into the press,
    // which keeps the phase Began but reports the newer position.
    Input::TouchMove(2, {600, 600});
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{1, P::Stationary}, {2, P::Began}}));
    EXPECT_EQ(Input::FindTouch(2)->position, (Vector2{600, 600}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 10}));
    // The primary finger's release also moves the pointer, which ends at (12, 10) while the second
    // finger stays at (600, 600).
    Input::TouchUp(1, {12, 10});
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{12, 10}));
    engine.Step();
    // The second finger does not take over while it stays down.
    EXPECT_EQ(Phases(), (PhaseList{{2, P::Stationary}}));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Input::TouchCancel(2);
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{2, P::Canceled}}));
    // GetTouch takes an index into this frame's touches, while FindTouch takes a finger id and
    // gives null for an unknown one.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
    EXPECT_EQ(Input::FindTouch(7), nullptr);
}

TEST_F(InputTest, ALiftedFingerIdThatGoesDownAgainInOneFrameBeginsInTheNext) {
    Input::TouchDown(4, {1, 1});
    engine.Step();
    Input::TouchUp(4, {1, 1});
    Input::TouchDown(4, {9, 9});
    // This move belongs to the second press, so it has to wait behind it. Applied early, it would
    // touch the finger that is ending; instead the new touch begins at (8, 8).
    Input::TouchMove(4, {8, 8});
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{4, P::Ended}}));
    engine.Step();
    EXPECT_EQ(Phases(), (PhaseList{{4, P::Began}}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{8, 8}));
    // No finger was left down, so the returning one counts as primary again and presses the
    // pointer.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, MouseButtonsAndKeysKeepTheirOrderAcrossFrames) {
    Input::MouseMove({40, 50});
    // Down, up, down on one button takes three frames to play out: pressed in the first, released
    // in the second, pressed again in the third.
    Input::MouseDown(1);
    Input::MouseUp(1);
    Input::MouseDown(1);
    Input::KeyDown(KeyCode::Escape);
    Input::KeyUp(KeyCode::Escape);
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), (Vector2{40, 50}));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The held-back mouse release does not block the key events queued after it; the key press
    // still arrives in the first frame.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 0);  // the mouse makes no touch
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // Out-of-range buttons and keys are ignored.
    Input::MouseDown(7);
    Input::KeyDown(KeyCode::Count);
    engine.Step();
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, EventsInjectedDuringAFrameShowInTheNextOne) {
    // Starting at -1 tells a hook that never ran from one that ran and saw no touches.
    int seenInFrame = -1;
    engine.AddFrameHook(Phase::AfterUpdate, [&] {
        if (engine.frameTime().frameCount == 1) {
            Input::TouchDown(0, {5, 5});
            seenInFrame = Input::touchCount();
        }
    });
    engine.Step();
    EXPECT_EQ(seenInFrame, 0);
    // Still nothing after the step has finished: the event waits for the start of the next frame.
    EXPECT_EQ(Input::touchCount(), 0);
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TheInterfaceHitTestGetsTheFingerAndItsPosition) {
    Input::TouchDown(2, {300, 700});
    engine.Step();
    EXPECT_FALSE(Input::IsFingerOverInterface(2));  // no hit test installed
    std::vector<std::pair<int, Vector2>> asked;
    // Records each question and answers by height, so y 700 counts as over the interface and y 30
    // does not.
    Input::SetInterfaceHitTest([&](int finger, const Vector2& at) {
        asked.emplace_back(finger, at);
        return at.y > 500.0f;
    });
    EXPECT_TRUE(Input::IsFingerOverInterface(2));
    Input::TouchUp(2, {300, 700});
    engine.Step();
    Input::MouseMove({20, 30});  // the pointer is the mouse's again once the finger is gone
    engine.Step();
    // A finger that is not down is asked about at the pointer.
    EXPECT_FALSE(Input::IsFingerOverInterface(9));
    // Just two entries: the question asked before the hit test was installed left no trace. Finger
    // 2 was asked about at its own position, finger 9 at the mouse's.
    EXPECT_EQ(asked, (std::vector<std::pair<int, Vector2>>{{2, {300, 700}}, {9, {20, 30}}}));
    // Installing hands back the previous hit test, so a caller can put it back later.
    auto previous = Input::SetInterfaceHitTest(nullptr);
    EXPECT_TRUE(static_cast<bool>(previous));
}

TEST_F(InputTest, WithoutPointerSimulationFingersLeaveThePointerAlone) {
    Input::SetSimulatePointerWithTouches(false);
    Input::TouchDown(0, {100, 100});
    engine.Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector2::zero());
}

// Uses no fixture, because the test itself decides when an engine exists.
TEST(InputEngineTest, EachEngineStartsWithNoFingerDown) {
    {
        Engine first;
        Input::TouchDown(0, {1, 1});
        Input::KeyDown(KeyCode::A);
        first.Step();
        EXPECT_EQ(Input::touchCount(), 1);
    }
    EXPECT_EQ(Input::touchCount(), 0);  // no engine: nothing to read, injection is dropped
    // Dropped for good, not kept for the next engine, which is why the second engine's first step
    // finds no touch.
    Input::TouchDown(1, {1, 1});
    Engine second;
    second.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    // The key was still held when the first engine went away; held state does not carry over
    // either.
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
}  // namespace delve::engine
