// The collectable rewards of "Main": the first gear fills three of the interface's spots, and a
// tap on one pays a reward once and takes it away.
#include "scenes/main/CollectableSpots.h"

#include <gtest/gtest.h>

#include "core/ui/components/OneAtATimeButton.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "world/collectables/CollectableRewardRunner.h"
#include "world/collectables/CollectableSpot.h"

namespace delve {
namespace {

// Plays a collectable reward from its appearance to its payment inside the built "Main" scene. The
// fixture loads the tables and fills a new game in its constructor, so both stand before the test
// starts the scene. Raising the lifetime gears is what makes the rewards appear. The test then
// holds the runner's own count against the objects found under the canvas, and the two must agree
// before and after the tap.
class CollectableSpotsTest : public testing::SceneFlowTest {
protected:
    CollectableSpotsTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
    }
    ~CollectableSpotsTest() override {
        OneAtATimeButton::pressed = false;
        NewGame::Fill(PlayerData::Instance(), 0);
    }

    std::vector<engine::GameObject*> Rewards() {
        std::vector<engine::GameObject*> rewards;
        engine::GameObject* canvas = engine.FindObject("Canvas");
        for (CollectableSpot* spot : canvas->GetComponentsInChildren<CollectableSpot>(true)) {
            // A spot without a child holds no reward and is left out, so the size of the result is
            // the number of filled spots.
            if (spot->gameObject().childCount() > 0)
                rewards.push_back(spot->gameObject().GetChild(0));
        }
        return rewards;
    }

    engine::RandomScope random{41};
};

TEST_F(CollectableSpotsTest, TheFirstGearFillsThreeSpotsAndATapPaysOnce) {
    StartIn("Initialize");
    ASSERT_TRUE(FinishStartUp());
    engine.StepFrames(2);
    EXPECT_TRUE(Rewards().empty());
    PlayerData& data = PlayerData::Instance();
    data.LifetimeGears.Value(1);
    engine.Step();
    auto rewards = Rewards();
    ASSERT_NE(CollectableRewardRunner::Instance(), nullptr);
    EXPECT_EQ(CollectableRewardRunner::Instance()->SpawnedRewards(), 3);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(CollectableRewardRunner::Instance()->SpawnedRewards(), 3);

    // The test does not know which kind of reward was drawn, so it adds up the coins, keys, gems
    // and normal chests. Whichever of them is paid, the sum rises.
    const auto worth = [&data] {
        return data.Coins.Value() +
               BigDouble(static_cast<double>(data.Keys.Value() + data.Gems.Value() +
                                             data.NormalChests.Value()));
    };
    const BigDouble before = worth();
    ui::Button* button = rewards[0]->GetComponent<ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Press());
    EXPECT_FALSE(button->Press()) << "a second tap finds it gone";
    // The spots are counted again only after a frame has passed: 3 filled spots less the one
    // tapped leaves 2.
    engine.Step();
    EXPECT_LT(before, worth());
    EXPECT_EQ(Rewards().size(), 2u);
    EXPECT_EQ(CollectableRewardRunner::Instance()->SpawnedRewards(), 2);
}

}  // namespace
}  // namespace delve
