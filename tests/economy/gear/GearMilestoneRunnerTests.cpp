// Chests for gear level milestones, and emptying the collect box.
#include "economy/gear/GearMilestoneRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "services/analytics/GameAnalytics.h"
#include "tests/economy/gear/GearTestSupport.h"
#include "tests/world/flyins/FlyInTesting.h"

namespace delve {
namespace {

// Follows the sum of gear levels across multiples of the milestone count, 5 unless a test changes
// it, and the chests this puts in the collect box. Start loads the levels before the watch is
// built, so tests separate levels that were loaded from levels gained later. Further level changes
// fill the box and raise the animation mark, and collecting empties the box into the player's
// chests.
class GearMilestoneRunnerTest : public testing::GearTest {
protected:
    // The scene with the saved levels, then the milestone watch.
    void Start(std::vector<int> levels) {
        Scene(std::move(levels));
        milestones = &GearMilestoneRunner::Construct();
        milestones->PostInit();
    }
    // Slot 1 of the collect box holds the bronze chests still to be collected, not those the
    // player already owns.
    std::int32_t Bronze() const { return PlayerData::Instance().GearChestsToCollect[1].Value(); }
    GearMilestoneRunner* milestones = nullptr;
};

TEST_F(GearMilestoneRunnerTest, EachMilestoneReachedOrCrossedAddsABronzeChest) {
    Start({3, 3, 2, 1});  // 9
    // This is progress within the current milestone and not a count of gears: 9 levels are 4 past
    // the multiple 5.
    EXPECT_EQ(milestones->Gears.Value(), 4);
    EXPECT_EQ(Bronze(), 0);
    Gear(3).Level.Value(2);  // 10
    EXPECT_EQ(Bronze(), 1);
    EXPECT_TRUE(milestones->AnimationTriggered.Value());
    EXPECT_EQ(milestones->Gears.Value(), 0);
    EXPECT_EQ(milestones->Progress.Value(), 0.0f);
    EXPECT_EQ(milestones->ProgressText.Value(), "0/5");
    milestones->AnimationEnded();
    EXPECT_FALSE(milestones->AnimationTriggered.Value());
    Gear(4).Level.Value(3);  // 13
    EXPECT_EQ(milestones->ProgressText.Value(), "3/5");
    EXPECT_FLOAT_EQ(milestones->Progress.Value(), 0.6f);
    EXPECT_EQ(Bronze(), 1);
    // A grant of many levels at once crosses 15, 20 and 25.
    Gear(5).Level.Value(13);  // 26
    EXPECT_EQ(Bronze(), 4);
    EXPECT_TRUE(milestones->GearChestsToCollect.Value());
}

// GearMilestoneCount below 1 is logged like every other divisor of the settings and taken as 1:
// every level is a milestone.
TEST_F(GearMilestoneRunnerTest, AMilestoneCountBelowOneIsLoggedAndTakenAsOne) {
    // Set before Start, as the log line and the progress text are checked right after it.
    GameSettings::Instance().GearMilestoneCount = -2;
    io::LogCapture log;
    Start({1, 1});
    EXPECT_TRUE(log.Contains("The setting GearMilestoneCount is -2: taken as 1"));
    EXPECT_EQ(milestones->ProgressText.Value(), "0/1");
    // The sum rises from 2 to 4, and with a count of 1 both steps earn a chest.
    Gear(1).Level.Value(3);
    EXPECT_EQ(Bronze(), 2);
}

TEST_F(GearMilestoneRunnerTest, LoadingAMultipleAddsNothing) {
    // 3 + 2 = 5 is already a multiple, but it was reached before the watch began.
    Start({3, 2});
    EXPECT_EQ(Bronze(), 0);
    EXPECT_FALSE(milestones->AnimationTriggered.Value());
    EXPECT_FALSE(milestones->GearChestsToCollect.Value());
}

TEST_F(GearMilestoneRunnerTest, CollectingGrantsEveryCounterAndEmptiesTheBox) {
    Start({});
    auto& box = Data().GearChestsToCollect;
    box[0].Value(1);
    box[1].Value(2);
    std::vector<ChestTransaction> records;
    rx::CompositeDisposable subscriptions;
    GameAnalytics::Instance()
        .ChestTransactions.Subscribe([&](const ChestTransaction& t) { records.push_back(t); })
        .AddTo(subscriptions);
    engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
    BindingManager::Construct();
    testing::FlyInCounter chests(engine.Resources(), "UIChestsTarget");
    BindingManager::Instance()->UIChestsTarget = chests.target;
    // Kept so that the check below measures the gain, whatever the player starts with.
    const std::int32_t bronzeBefore = Data().NormalChests.Value();
    // The result counts chests, 1 + 2 from the first two slots. The three records further down are
    // one per bronze, silver and gold, so the two 3s agree only by coincidence.
    EXPECT_EQ(milestones->CollectGearChests({300, 200, 0}), 3);
    EXPECT_EQ(chests.Flying(), 3) << "a chest flies to the counter for each";
    EXPECT_EQ(Data().NormalChests.Value(), bronzeBefore + 2);
    ASSERT_EQ(records.size(), 3u);  // bronze 2, silver 0 and gold 0 are all recorded
    for (const auto& cell : box) EXPECT_EQ(cell.Value(), 0);
    EXPECT_FALSE(milestones->GearChestsToCollect.Value());
    EXPECT_EQ(milestones->CollectGearChests({300, 200, 0}), 0);
    EXPECT_EQ(chests.Flying(), 3) << "an empty box sends none";
    // The manager still points at the target of the local chests counter, so it is released before
    // that counter goes out of scope.
    BindingManager::Release();
}

TEST_F(GearMilestoneRunnerTest, TheMilestonesMarkEndsWithItsAnimation) {
    Start({4});
    Gear(0).Level.Value(5);
    ASSERT_TRUE(milestones->AnimationTriggered.Value());
    milestones->AnimationEnded();
    EXPECT_FALSE(milestones->AnimationTriggered.Value());
    Gear(0).Level.Value(10);
    EXPECT_TRUE(milestones->AnimationTriggered.Value()) << "the next milestone shows it again";
}

}  // namespace
}  // namespace delve
