// The scripted player over "Main" on the shipped tables: what it does with the screens the game
// puts over the others.
#include "app/player/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/registries/BindingManager.h"
#include "economy/chests/ChestRunner.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "tests/app/player/MainSceneTest.h"

namespace delve::app::player {
namespace {

class ScriptedPlayerTest : public testing::MainSceneTest {
protected:
    ScriptedPlayerTest() {
        NewGameAt(40);
        StartMain();
    }

    // Frames as a run plays them: the game's frame, then the player's look at it.
    void Play(ScriptedPlayer& player, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(1.0 / 60.0);
            player.AfterFrame();
        }
    }
};

TEST_F(ScriptedPlayerTest, AnOpenedChestsCardsAreCollectedAndNoLongerCoverTheScreen) {
    ChestRunner& chests = *ChestRunner::Instance();
    PlayerData::Instance().Gems.Value(100000);
    chests.BuyNormalChestWithGems();
    engine::GameObject* opening = BindingManager::Instance()->ChestOpeningParent.Get();
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(opening->activeInHierarchy()) << "the chest's cards are shown";
    ASSERT_FALSE(chests.SequenceDone.Value());

    ScriptedPlayer player(engine, 1);
    Play(player, 600);
    EXPECT_TRUE(chests.SequenceDone.Value()) << "the cards were collected";
    engine::GameObject* reveal = opening->Find("Reveal");
    ASSERT_NE(reveal, nullptr);
    EXPECT_FALSE(reveal->activeInHierarchy() && opening->activeInHierarchy())
        << "the cards still cover the screen";
}

}  // namespace
}  // namespace delve::app::player
