// The scripted player over "Main" on the shipped tables: what it does with the screens the game
// puts over the others.
#include "app/player/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/registries/BindingManager.h"
#include "economy/boosters/GoldFingerRunner.h"
#include "economy/chests/ChestRunner.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/skills/TntRunner.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/world/BiomeConfig.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/ChunkRunner.h"
#include "world/progress/WorldRunner.h"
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

// The world map covers the mine: the player travels on from it, and each map counts once
// however often the button is pressed while the map clears away.
TEST_F(ScriptedPlayerTest, ThePlayerTravelsOnFromTheMapAndEachMapCountsOnce) {
    WorldRunner* world = WorldRunner::Instance();
    ASSERT_NE(world, nullptr);
    ScriptedPlayer player(engine, 1);
    for (int map = 1; map <= 2; ++map) {
        SCOPED_TRACE(map);
        world->GoToMap();
        engine::GameObject* panel = BindingManager::Instance()->MapPanel.Get();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy());
        Play(player, 300);
        EXPECT_FALSE(panel->activeInHierarchy()) << "the map still covers the mine";
        EXPECT_FALSE(world->MapSequence.Value());
        EXPECT_EQ(player.Stats().mapsClosed, map);
    }
}

// A player whose main hero has reached level 150 has every skill: it uses the TNT and the gold
// finger as the cards offer them, the TNT's blast reaches the chunk and the finger turns the
// blocks it taps to gold, paid at the finger's reward.
class SkilledPlayerTest : public testing::MainSceneTest {
protected:
    SkilledPlayerTest() {
        NewGameAt(40);
        HeroStateFactory::GetOrCreateHeroState(0).LifetimeLevel.Value(150);
        StartMain();
    }
};

TEST_F(SkilledPlayerTest, ThePlayerUsesTheTntAndTheGoldFingerAndTheChunkTakesAndPaysThem) {
    TntRunner* tnt = TntRunner::Instance();
    GoldFingerRunner* finger = GoldFingerRunner::Instance();
    ChunkRunner* chunks = ChunkRunner::Instance();
    ASSERT_NE(tnt, nullptr);
    ASSERT_NE(finger, nullptr);
    ASSERT_NE(chunks, nullptr);
    std::vector<BigDouble> blasts;
    const auto watchBlasts =
        tnt->TntTriggered.Subscribe([&blasts](const BigDouble& d) { blasts.push_back(d); });
    bool fingerSeen = false;
    bool fingerPaid = true;
    int turnedToGold = 0;
    // The blocks standing after a frame: a tapped block that gives way to a gold one at its place
    // within the same chunk is the finger's work.
    struct Standing {
        BlockType type;
        engine::Vector3 at;
    };
    std::vector<Standing> before;
    int chunkBefore = -1;
    const auto standing = [chunks] {
        std::vector<Standing> now;
        for (BlockController* block : chunks->Blocks())
            if (block->IsActive()) now.push_back({block->Type, block->Position()});
        return now;
    };

    ScriptedPlayer player(engine, 3);
    for (int frame = 0; frame < 90 * 60; ++frame) {
        engine.Step(1.0 / 60.0);
        player.AfterFrame();
        const int chunk = PlayerData::Instance().MainChunk.Value();
        const std::vector<Standing> now = standing();
        if (finger->GoldFingerActive.Value()) {
            fingerSeen = true;
            const BiomeConfig* biome = WorldRunner::Instance()->CurrentBiomeConfig.Value();
            if (biome != nullptr &&
                !(chunks->GoldBlockReward.Value() == biome->BlockReward * BigDouble(13.5)))
                fingerPaid = false;
            if (chunk == chunkBefore) {
                for (const Standing& gold : now) {
                    if (gold.type != BlockType::Gold) continue;
                    for (const Standing& was : before) {
                        const float apart = std::fabs(was.at.x - gold.at.x) +
                                            std::fabs(was.at.y - gold.at.y) +
                                            std::fabs(was.at.z - gold.at.z);
                        if (was.type != BlockType::Gold && apart < 1e-3f) ++turnedToGold;
                    }
                }
            }
        }
        before = now;
        chunkBefore = chunk;
    }
    ASSERT_FALSE(blasts.empty()) << "the TNT skill was not used";
    EXPECT_GT(blasts.front(), BigDouble()) << "the blast carries the skill's damage";
    EXPECT_TRUE(fingerSeen) << "the gold finger was not used";
    EXPECT_TRUE(fingerPaid) << "a gold block pays 13.5 block rewards while the finger runs";
    EXPECT_GT(turnedToGold, 0) << "no tapped block turned to gold";
}

}  // namespace
}  // namespace delve::app::player
