// The tutorial gates: the comparison of the current step with their goals' rows, the gate over
// several rows, the delay before showing, the gate that only ever shows, and the gates on a
// button and a toggle.
#include "screens/tutorial/UITutorialGate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "screens/tutorial/UITutorialActivate.h"
#include "screens/tutorial/UITutorialMultiStringSetActive.h"
#include "screens/tutorial/UITutorialSetActive.h"
#include "screens/tutorial/UITutorialSetInteractable.h"
#include "screens/tutorial/UITutorialSetInteractableButton.h"
#include "tests/screens/ScreenTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;
using Op = TutorialSetActiveOp;

// Gives each test a goal table of four rows, so T0 to T3 have the indexes 0 to 3 that the tutorial
// step is compared with.
class UITutorialGateTest : public testing::ScreenTest {
protected:
    UITutorialGateTest() {
        Table("tutorial_goals",
              "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
              "Star5\n"
              "T0\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "T1\t\t\tTapBlocks\t\t0\t15\t-1\t-1\t-1\t-1\n"
              "T2\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "T3\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n");
    }
    // An element carrying gate T, active or not as the scene built it, wired as its scene's
    // contexts are installed.
    template <class T, class... Args>
    T& Gate(bool active, Args&&... args) {
        // The order matters: the widgets go on first for the gates that drive them, the active
        // state is set before the gate is added so that the gate meets the element as a scene
        // would have built it, and the contexts are installed last, when the gate is there to
        // receive them.
        GameObject& element = GameObject::Create("Element");
        element.AddComponent<ui::Button>();
        element.AddComponent<ui::Toggle>();
        element.SetActive(active);
        T& gate = element.AddComponent<T>(std::forward<Args>(args)...);
        properties->InstallContexts(element, nullptr);
        return gate;
    }
    // Gates without a delay react inside this call; the tests read activeSelf right after it, with
    // no frame in between.
    static void StepTo(int step) { Data().TutorialStep.Value(step); }
};

TEST_F(UITutorialGateTest, TheSingleGateComparesTheStepWithItsRow) {
    struct Case {
        const char* goal;
        Op op;
        std::vector<bool> shownAtSteps;  // steps 0 to 4 (4: past the last row)
    };
    // T1 has index 1, so Greater first shows it at step 2. The missing goal's -1 goes through the
    // same comparison: no step equals it or lies below it, while each step from 0 up is greater,
    // so GreaterOrEq and Greater show the element throughout. An operator outside the enum hides
    // it.
    const Case cases[] = {
        {"T1", Op::Equals, {false, true, false, false, false}},
        {"T1", Op::GreaterOrEq, {false, true, true, true, true}},
        {"T1", Op::Greater, {false, false, true, true, true}},
        {"T1", Op::LessOrEq, {true, true, false, false, false}},
        // After the last row a GreaterOrEq gate on it stays, an Equals gate on it hides.
        {"T3", Op::GreaterOrEq, {false, false, false, true, true}},
        {"T3", Op::Equals, {false, false, false, true, false}},
        // A goal no row has: index -1.
        {"Missing", Op::Equals, {false, false, false, false, false}},
        {"Missing", Op::LessOrEq, {false, false, false, false, false}},
        {"Missing", Op::GreaterOrEq, {true, true, true, true, true}},
        {"Missing", Op::Greater, {true, true, true, true, true}},
        {"T1", static_cast<Op>(9), {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Back to 0 first, because the previous case left the step at 4.
        StepTo(0);
        auto& gate = Gate<UITutorialSetActive>(true, c.goal, c.op);
        for (int step = 0; step < 5; ++step) {
            StepTo(step);
            EXPECT_EQ(gate.gameObject().activeSelf(), c.shownAtSteps[static_cast<std::size_t>(step)])
                << c.goal << " op " << static_cast<int>(c.op) << " at step " << step;
        }
    }
}

TEST_F(UITutorialGateTest, TheMultiGateShowsAtEachRowAndTestsTheLastByItsOperator) {
    struct Case {
        std::vector<std::string> goals;
        Op op;
        std::vector<bool> shownAtSteps;
    };
    // T0 and T2 have the indexes 0 and 2: step 0 shows by equality, step 1 matches neither, and
    // from step 2 on GreaterOrEq holds for the last goal. With Equals the order of the list makes
    // no difference, so T1, T3, T0 shows at 0, 1 and 3. An empty list has no last goal to test and
    // stays hidden.
    const Case cases[] = {
        {{"T0", "T2"}, Op::GreaterOrEq, {true, false, true, true, true}},
        {{"T0", "T2"}, Op::Equals, {true, false, true, false, false}},
        {{"T1", "T3", "T0"}, Op::Equals, {true, true, false, true, false}},
        {{}, Op::GreaterOrEq, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        StepTo(0);
        auto& gate = Gate<UITutorialMultiStringSetActive>(false, c.goals, c.op);
        for (int step = 0; step < 5; ++step) {
            StepTo(step);
            EXPECT_EQ(gate.gameObject().activeSelf(), c.shownAtSteps[static_cast<std::size_t>(step)])
                << c.goals.size() << " goals at step " << step;
        }
    }
}

TEST_F(UITutorialGateTest, ADelayedGateShowsOnlyWhenTheStepStaysForTheDelay) {
    auto& gate = Gate<UITutorialSetActive>(false, "T1", Op::Equals, 2.0f);
    StepTo(1);
    engine.StepFrames(60);  // 1 s on the step, then it moves off
    EXPECT_FALSE(gate.gameObject().activeSelf());
    StepTo(2);
    // 120 frames are 2 s; the show that step 1 had begun to wait for must not fire here.
    engine.StepFrames(120);
    EXPECT_FALSE(gate.gameObject().activeSelf());
    StepTo(1);
    // 110 frames are about 1.83 s. Together with the earlier 60 they would pass 2 s, so staying
    // hidden proves that the wait starts afresh on each return to the step.
    engine.StepFrames(110);
    EXPECT_FALSE(gate.gameObject().activeSelf());
    engine.StepFrames(20);  // past 2 s
    EXPECT_TRUE(gate.gameObject().activeSelf());
    StepTo(2);  // hidden at once
    EXPECT_FALSE(gate.gameObject().activeSelf());
}

TEST_F(UITutorialGateTest, AnElementShownByItsSceneStaysForTheDelayThenHides) {
    // Set before the gate is made, so the element starts active at a step that is not T1's. Unlike
    // the immediate hide on a later step change, this first hide waits the 2 s: still shown after
    // 60 frames, gone after 130.
    StepTo(3);
    auto& gate = Gate<UITutorialSetActive>(true, "T1", Op::Equals, 2.0f);
    engine.StepFrames(60);
    EXPECT_TRUE(gate.gameObject().activeSelf());
    engine.StepFrames(70);
    EXPECT_FALSE(gate.gameObject().activeSelf());
}

TEST_F(UITutorialGateTest, TheActivateGateShowsAtItsStepAndNeverHides) {
    auto& gate = Gate<UITutorialActivate>(false, "T2");
    StepTo(1);
    EXPECT_FALSE(gate.gameObject().activeSelf());
    StepTo(2);
    EXPECT_TRUE(gate.gameObject().activeSelf());
    StepTo(3);
    EXPECT_TRUE(gate.gameObject().activeSelf());
}

TEST_F(UITutorialGateTest, TheInteractableGatesDriveTheirWidgetsAndLeaveTheElementShown) {
    auto& button = Gate<UITutorialSetInteractableButton>(true, "T1", Op::GreaterOrEq);
    auto& toggle = Gate<UITutorialSetInteractable>(true, "T2", Op::LessOrEq);
    // With the row indexes 1 and 2, the button is usable from step 1 on and the toggle up to step
    // 2.
    for (int step = 0; step < 4; ++step) {
        StepTo(step);
        EXPECT_EQ(button.m_Button->interactable(), step >= 1) << step;
        EXPECT_EQ(toggle.m_selectable->interactable(), step <= 2) << step;
        EXPECT_TRUE(button.gameObject().activeSelf());
    }
}

TEST_F(UITutorialGateTest, AGateEndsWithItsElement) {
    auto& gate = Gate<UITutorialSetActive>(true, "T1", Op::Equals, 0.5f);
    auto& other = Gate<UITutorialSetActive>(false, "T1", Op::Equals, 0.5f);
    // Opened before the destruction, so that errors from it, from the step changes or from a wait
    // that outlived the element are caught.
    io::LogCapture capture;
    engine::Object::DestroyImmediate(gate.gameObject());
    StepTo(1);
    // 40 frames exceed the 0.5 s delay, so the surviving gate gets time to show; step 2 then hides
    // it at once.
    engine.StepFrames(40);
    StepTo(2);
    EXPECT_TRUE(capture.Messages(io::LogLevel::Error).empty());
    EXPECT_FALSE(other.gameObject().activeSelf());
}

}  // namespace
}  // namespace delve
