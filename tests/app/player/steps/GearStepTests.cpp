// Gear through the gear panel of "Main" over the shipped tables: the player opens the panel when
// its button carries the mark, pays for the gear of the lowest level among those it can afford
// (crafting a new gear first), and closes the panel when nothing more can be paid.
#include "app/player/steps/GearStep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearRunner.h"
#include "economy/gear/GearViewRunner.h"
#include "state/record/GearState.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "tests/app/player/MainSceneTest.h"
#include "tests/app/player/PlayerTestKit.h"

namespace delve::app::player {
namespace {

class GearStepTest : public testing::MainSceneTest {
protected:
    GearStepTest() {
        // Deep enough that the first sets are shown.
        NewGameAt(40);
        StartMain();
    }

    static void Bank(std::int64_t amount) {
        for (auto& cell : PlayerData::Instance().BlocksCollected) cell.Value(amount);
    }

    static std::vector<int> Levels() {
        std::vector<int> levels;
        for (GearRunner* gear : GearCollectionRunner::Instance()->Gears()) {
            levels.push_back(gear->Level.Value());
        }
        return levels;
    }

    // The lowest level among the shown gears whose next level can be paid now; -1: none.
    static int LowestAffordableLevel() {
        int lowest = -1;
        GearCollectionRunner& gears = *GearCollectionRunner::Instance();
        for (GearRunner* gear : gears.Gears()) {
            if (!gears.GetOrCreateGearViewRunner(gear->GearIndex).Show.Value()) continue;
            if (!gear->UpgradeAvailable.Value()) continue;
            if (lowest < 0 || gear->Level.Value() < lowest) lowest = gear->Level.Value();
        }
        return lowest;
    }

    // A press (down, up) and a rest long enough for the step to look again.
    bool Act() { return kit.TryThenPlay(step, 2 + 20); }

    bool PanelShown() const { return kit.screen.Shown(GearStep::kPanel) != nullptr; }

    testing::PlayerKit kit{engine};
    GearStep step;
};

TEST_F(GearStepTest, OpensThePanelPaysTheLowestLevelsFirstAndClosesWhenNothingIsLeftToPay) {
    GearCollectionRunner::Instance()->GetOrCreateGearRunner(0).Level.Value(3);
    Bank(2000);
    engine.StepFrames(2);
    ASSERT_FALSE(PanelShown());
    ASSERT_TRUE(Act());
    ASSERT_TRUE(PanelShown()) << "the marked gear button opens the panel";

    int paid = 0;
    bool closed = false;
    for (int press = 0; press < 300 && !closed; ++press) {
        const int lowest = LowestAffordableLevel();
        const std::vector<int> before = Levels();
        ASSERT_TRUE(Act()) << "press " << press;
        const std::vector<int> after = Levels();
        if (lowest < 0) {
            // Nothing to pay: the chests (if any) and then the panel's close button.
            EXPECT_EQ(after, before);
            closed = !PanelShown();
            continue;
        }
        int raised = 0;
        for (std::size_t gear = 0; gear < before.size(); ++gear) {
            if (after[gear] == before[gear]) continue;
            ++raised;
            EXPECT_EQ(after[gear], before[gear] + 1) << "press " << press << ", gear " << gear;
            EXPECT_EQ(before[gear], lowest) << "press " << press << ": gear " << gear
                                            << " was paid before one of a lower level";
        }
        EXPECT_EQ(raised, 1) << "press " << press;
        ++paid;
    }
    EXPECT_TRUE(closed) << "the panel stays open with nothing left to pay";
    EXPECT_GE(paid, 3) << "the materials bought too little to show the order";
    EXPECT_GT(Levels()[1], 0) << "a gear still to craft was never crafted";
}

TEST_F(GearStepTest, WithNothingBankedTheButtonIsLeftAlone) {
    Bank(0);
    engine.StepFrames(2);
    const std::vector<int> before = Levels();
    EXPECT_FALSE(Act());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(kit.stats.presses, 0);
}

}  // namespace
}  // namespace delve::app::player
