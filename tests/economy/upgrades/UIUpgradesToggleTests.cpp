// The upgrade step switch: its buttons set the step and show that step's markers; while the
// tutorial has not reached the switch's goal, closing the screen brings single levels back.
#include "economy/upgrades/UIUpgradesToggle.h"

#include <gtest/gtest.h>

#include <array>

#include "economy/upgrades/UpgradeRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "tests/economy/EconomyTestSupport.h"

namespace delve {
namespace {

// Drives the upgrade step switch through its button methods and reads the result in two places:
// the step held by the upgrade runner and which of six marker objects are active. The constructor
// fills a three-row tutorial table before the runner, the screen and the switch are built, then
// wires one small and one big marker per step. The tests name a goal, let the engine run a frame
// so that the switch can look it up, and only then press buttons or close the screen.
class UIUpgradesToggleTest : public testing::EconomyTest {
protected:
    UIUpgradesToggleTest() {
        Table("tutorial_goals",
              "ID\tAppleID\tGoogleID\tTask\tParameter\tHeroLevelReq\tStar1\tStar2\tStar3\tStar4\t"
              "Star5\n"
              "Tutorial.Welcome\t\t\tTriggered\t\t0\t1\t-1\t-1\t-1\t-1\n"
              "Tutorial.TapBlocks\t\t\tTapBlocks\t\t0\t15\t-1\t-1\t-1\t-1\n"
              "Tutorial.UpgradeHero\t\t\tHeroLevel\t0\t0\t3\t-1\t-1\t-1\t-1\n");
        upgrades = &UpgradeRunner::Construct();
        screen = &engine::GameObject::Create("Heroes");
        toggle = &screen->AddComponent<UIUpgradesToggle>();
        for (std::size_t i = 0; i < markers.size(); ++i)
            markers[i] = &screen->AddChild("Marker" + std::to_string(i));
        // Small and big markers alternate, so places 0 and 1 belong to One, 2 and 3 to Ten, 4 and
        // 5 to Max. The expected arrays in the tests rely on this order.
        toggle->m_toggleOne = *markers[0];
        toggle->m_toggleBigOne = *markers[1];
        toggle->m_toggleTen = *markers[2];
        toggle->m_toggleBigTen = *markers[3];
        toggle->m_toggleMax = *markers[4];
        toggle->m_toggleBigMax = *markers[5];
    }
    // Which of the six markers are shown, small and big per step.
    std::array<bool, 6> Shown() const {
        std::array<bool, 6> shown{};
        for (std::size_t i = 0; i < markers.size(); ++i) shown[i] = markers[i]->activeSelf();
        return shown;
    }

    UpgradeRunner* upgrades = nullptr;
    engine::GameObject* screen = nullptr;
    UIUpgradesToggle* toggle = nullptr;
    std::array<engine::GameObject*, 6> markers{};
};

TEST_F(UIUpgradesToggleTest, EachButtonSetsItsStepAndShowsOnlyItsMarkers) {
    toggle->StepWhenStopHelping = "Tutorial.UpgradeHero";
    engine.Step();
    // The goal is the third row of the table, so its zero-based index is 2. The name has to be set
    // before the frame runs, or there would be no goal to look up.
    EXPECT_EQ(toggle->StepIndex(), 2);
    toggle->OnEnableTen();
    EXPECT_EQ(upgrades->UpgradeStep.Value(), UpgradeEnum::Ten);
    EXPECT_EQ(Shown(), (std::array<bool, 6>{false, false, true, true, false, false}));
    toggle->OnEnableMax();
    EXPECT_EQ(upgrades->UpgradeStep.Value(), UpgradeEnum::Max);
    EXPECT_EQ(Shown(), (std::array<bool, 6>{false, false, false, false, true, true}));
    toggle->OnEnableOne();
    EXPECT_EQ(upgrades->UpgradeStep.Value(), UpgradeEnum::One);
    EXPECT_EQ(Shown(), (std::array<bool, 6>{true, true, false, false, false, false}));
}

TEST_F(UIUpgradesToggleTest, BeforeTheTutorialsGoalClosingTheScreenBringsSingleLevelsBack) {
    struct Case {
        const char* goal;
        int step;
        UpgradeEnum afterClosing;
    };
    // The goal has index 2. Tutorial step 1 is below it, so closing resets to One; step 2 has
    // reached it, so Max stays. A goal that the table lacks never resets, even at step 0.
    const Case cases[] = {{"Tutorial.UpgradeHero", 1, UpgradeEnum::One},
                          {"Tutorial.UpgradeHero", 2, UpgradeEnum::Max},
                          {"Tutorial.Missing", 0, UpgradeEnum::Max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal + std::string(" ") + std::to_string(c.step));
        toggle->StepWhenStopHelping = c.goal;
        screen->SetActive(false);
        screen->SetActive(true);
        Data().TutorialStep.Value(c.step);
        engine.Step();
        // Max is chosen first so that a reset to One can be told from a step that was left alone.
        toggle->OnEnableMax();
        screen->SetActive(false);
        EXPECT_EQ(upgrades->UpgradeStep.Value(), c.afterClosing);
        screen->SetActive(true);
        // The next case names another goal or step, so it gets a new component that starts afresh.
        // It is built from the old one, which must therefore still be alive here and is destroyed
        // only afterwards.
        UIUpgradesToggle& fresh = screen->AddComponent<UIUpgradesToggle>(*toggle);
        engine::Object::DestroyImmediate(*toggle);
        toggle = &fresh;
    }
}

}  // namespace
}  // namespace delve
