// The boss road in the heads-up display of "Main": the timer and its give-up button during a
// fight, the "fight again" button while a boss is owed, and the reward panel's collect button.
#include "scenes/main/BossHud.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/registries/BindingManager.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/boss/BossTemplates.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "tests/core/sceneflow/SceneFlowTestSupport.h"
#include "world/blocks/BlockController.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossSuccessRunner.h"
#include "world/chunks/ChunkRunner.h"

namespace delve {
namespace {

// "Main" over the shipped tables, entered at chunk 34 (a generated chunk before a boss who holds no
// companion).
class BossHudTest : public testing::SceneFlowTest {
protected:
    BossHudTest() {
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        // Fill runs first so that chunk 34 replaces the chunk it sets.
        NewGame::Fill(PlayerData::Instance(), 0);
        PlayerData::Instance().MainChunk.Value(34);
        PlayerData::Instance().LifetimeChunk.Value(34);
        std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/boss/ZeVerez.json");
        std::stringstream text;
        text << in.rdbuf();
        // The clips are registered here, before a test starts a scene, so they are in place when
        // the boss arena comes up.
        engine.Resources().RegisterText(scenes::kVillainClipsPath, text.str());
    }

    // Enters "Main" and breaks the chunk's blocks, which brings its boss arena.
    ChunkRunner& EnterTheArena() {
        StartIn("Initialize");
        // EXPECT is used because ASSERT cannot stand in a function that returns a reference.
        EXPECT_TRUE(FinishStartUp());
        engine.StepFrames(2);
        ChunkRunner& chunks = *ChunkRunner::Instance();
        BreakBlocks(chunks);
        EXPECT_NE(chunks.BossBlock.Value(), nullptr);
        return chunks;
    }
    // Breaks the ordinary blocks on the field (a cleared chunk brings the next layout, which
    // stays).
    static void BreakBlocks(ChunkRunner& chunks) {
        const int chunk = PlayerData::Instance().MainChunk.Value();
        // Both values are taken before the first hit, because the loop stops on a change from
        // them. A call made outside an arena ends when the boss appears. A call made inside one
        // ignores the boss, who is already there, and goes on until the ordinary blocks are gone.
        const bool arena = chunks.BossBlock.Value() != nullptr;
        // The limit of 2000 rounds ends the loop even if the field keeps refilling. The front
        // block is fetched anew each round because breaking one changes the list.
        for (int round = 0; round < 2000 && !chunks.Blocks().empty(); ++round) {
            BlockController* block = chunks.Blocks().front();
            block->CauseDamage(block->AllBlocksHitPoints + BigDouble(1.0));
            if (!arena && chunks.BossBlock.Value() != nullptr) return;
            // A new chunk number means the blocks now on the field belong to the next layout,
            // which must stay whole.
            if (PlayerData::Instance().MainChunk.Value() != chunk) return;
        }
    }
    // An object counts as shown only if its parents are active too, so a panel under a hidden
    // parent is not shown.
    [[nodiscard]] bool Shown(const char* path) const {
        engine::GameObject* o = engine.FindObject(path);
        return o != nullptr && o->activeInHierarchy();
    }
    // A missing object is reported as a failure of its own, while a button that refuses the press
    // just gives false. The step afterwards lets the press take effect before the caller looks at
    // the screen.
    bool Press(const char* path) {
        engine::GameObject* o = engine.FindObject(path);
        if (o == nullptr) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        const bool pressed = o->GetComponent<ui::Button>()->Press();
        engine.Step();
        return pressed;
    }
};

TEST_F(BossHudTest, TheTimerShowsTheFightAndTheRewardPanelPaysOnce) {
    ChunkRunner& chunks = EnterTheArena();
    engine.Step();
    EXPECT_FALSE(Shown("Canvas/BossTimer")) << "not during the prelude";
    // The second call clears the arena's ordinary blocks, and this starts the fight; until then
    // the boss is present but the timer stays hidden.
    BreakBlocks(chunks);
    engine.Step();
    BossBattleRunner& fight = *BossBattleRunner::Instance();
    ASSERT_TRUE(fight.BossBattleActive.Value());
    EXPECT_TRUE(Shown("Canvas/BossTimer"));
    EXPECT_EQ(engine.FindObject("Canvas/BossTimer/SecondsLeft")->GetComponent<ui::Text>()->text(),
              "30");
    EXPECT_FALSE(Shown("Canvas/BossFightAgain"));
    const engine::Animator& camera = *BindingManager::Instance()->CameraAnimator.Get();
    // The calls are counted, so a trigger fired again on a later frame would fail the test.
    EXPECT_EQ(camera.CountCalls(engine::AnimatorCall::Kind::SetTrigger, "BossEnter"), 1);

    // Flushing settles what the runner still holds from the broken blocks, so the difference
    // measured at the end is the reward alone.
    FundRunner::Instance()->Flush();
    const BigDouble coins = PlayerData::Instance().Coins.Value();
    // The reward is read before the boss falls, while the record is still at chunk 34; it moves on
    // to 35 with the victory.
    const BigDouble reward = BossSuccessRunner::Instance()->CoinReward();
    // Damage equal to the full hit points is enough to win; no extra point is needed.
    chunks.BossBlock.Value()->CauseDamage(fight.BossFullHP.Value());
    engine.Step();
    EXPECT_FALSE(Shown("Canvas/BossTimer"));
    EXPECT_EQ(camera.CountCalls(engine::AnimatorCall::Kind::SetTrigger, "BossExit"), 1);
    ASSERT_TRUE(Shown("Canvas/BossSuccess/BossRewardPanel"));
    EXPECT_TRUE(Press("Canvas/BossSuccess/BossRewardPanel/Collect"));
    EXPECT_FALSE(Shown("Canvas/BossSuccess/BossRewardPanel")) << "the panel goes";
    FundRunner::Instance()->Flush();
    EXPECT_EQ(PlayerData::Instance().Coins.Value(), coins + reward);
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 35);
}

// Giving up must cost no progress: the chunk number is 34 before the fight, after the failure and
// when the boss is back.
TEST_F(BossHudTest, GivingUpOffersTheFightAgainAtTheSameChunk) {
    ChunkRunner& chunks = EnterTheArena();
    BreakBlocks(chunks);
    engine.Step();
    ASSERT_TRUE(Shown("Canvas/BossTimer"));
    EXPECT_TRUE(Press("Canvas/BossTimer/GiveUp"));
    engine.StepFrames(200);  // the failure, then the retry chunk
    EXPECT_EQ(chunks.BossBlock.Value(), nullptr);
    // The retry chunk has ordinary blocks and no boss, so play goes on while the button offers the
    // fight.
    EXPECT_FALSE(chunks.Blocks().empty());
    ASSERT_TRUE(Shown("Canvas/BossFightAgain"));
    engine.StepFrames(100);  // the camera arrives
    EXPECT_TRUE(Press("Canvas/BossFightAgain/FightAgain"));
    // The button brings the boss back directly, without the field being cleared again.
    EXPECT_NE(chunks.BossBlock.Value(), nullptr) << "the boss again";
    EXPECT_FALSE(Shown("Canvas/BossFightAgain"));
    EXPECT_EQ(PlayerData::Instance().MainChunk.Value(), 34);
}

}  // namespace
}  // namespace delve
