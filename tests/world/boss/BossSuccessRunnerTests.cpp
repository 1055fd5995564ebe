// The reward sequence of a beaten boss: the coin and relic rewards by boss kind, depth, booster
// and villain; the panel it opens; one grant and one close per kill.
#include "world/boss/BossSuccessRunner.h"

#include <gtest/gtest.h>

#include <string>

#include "core/registries/BindingManager.h"
#include "economy/rewards/RewardAction.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "state/enums/BoosterEnum.h"
#include "tests/world/boss/BossTesting.h"
#include "world/boss/BossIndexRunner.h"
#include "world/boss/SuccessBossParent.h"
#include "world/boss/UIBossSuccessManager.h"
#include "world/events/ZeVerezRunner.h"

namespace delve {
namespace {

// Companion 2 is freed by the boss of chunk 14 (it unlocks at 15).
class BossSuccessTest : public testing::BossTest {
protected:
    // Builds what a kill needs to show a panel: the companion table, templates for both panels,
    // and a creature template whose path ends in the companion's index. The companion panel
    // carries its SuccessBossParent on a child, where that component later shows the creature.
    BossSuccessTest() {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n"
              "1\tGroundMelee\t5\t100\t2\t1\t1\t10\n"
              "2\tAirRanged\t15\t1000\t1.5\t1\t1\t10\n");
        engine.Resources().RegisterTemplate("Panels/Reward", [](engine::GameObject&) {});
        engine.Resources().RegisterTemplate("Panels/Companion", [](engine::GameObject& root) {
            root.AddChild("Figure").AddComponent<SuccessBossParent>();
        });
        engine.Resources().RegisterTemplate(
            SuccessBossParent::kCreaturePathPrefix + std::string("2"), [](engine::GameObject&) {});
        engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        BindingManager::Construct();
        panels = &engine::GameObject::Create("BossSuccess")
                      .AddComponent<UIBossSuccessManager>(
                          engine.Resources().GetTemplate("Panels/Reward"),
                          engine.Resources().GetTemplate("Panels/Companion"));
        // The binding must be in place before the first kill, since the panels a kill opens appear
        // under this object.
        BindingManager::Instance()->BossSuccessManager = panels;
    }
    ~BossSuccessTest() override { BindingManager::Release(); }

    // The reward runner is made in the hook and therefore before the boss fight. PostInit is
    // called only after StartFight returns, when the fight and all the other runners exist.
    BossSuccessRunner& Start() {
        StartFight([this] {
            ZeVerezRunner::Construct();
            wallet = &FundRunner::Construct();
            BossIndexRunner::Construct();
            success = &BossSuccessRunner::Construct();
        });
        success->PostInit();
        return *success;
    }
    // Damage goes through the block and not straight to the fight, so the block breaks as it would
    // in play. A failed ASSERT leaves only this helper; the calling test goes on.
    void Kill() {
        PlaceBoss(1);
        ClearOrdinaryBlocks();
        ASSERT_TRUE(boss->BossBattleActive.Value());
        chunks->BossBlock.Value()->CauseDamage(boss->BossFullHP.Value());
    }

    FundRunner* wallet = nullptr;
    BossSuccessRunner* success = nullptr;
    UIBossSuccessManager* panels = nullptr;
};

TEST_F(BossSuccessTest, RewardsFollowTheBossKindTheDepthTheBoosterAndTheVillain) {
    struct Case {
        int chunk;
        bool villain;
        float shards;
        double coins;
        double relics;
    };
    // Coins come from the biome table: 10 for the first biome's mini boss, and 20 and 100 for the
    // mini and big boss of the one starting at chunk 60. The 2.5 and 3.5 cases belong together:
    // rounding halves up would give 3 and 4, while rounding to even gives 2 and 4.
    const Case cases[] = {
        {13, false, 1.0f, 10.0, 0.0},   // a mini boss above the relic depth
        {99, false, 1.0f, 100.0, 3.0},  // a big boss: a = (99 - 64) div 20 = 1
        {99, true, 1.0f, 200.0, 6.0},   // the villain doubles both
        {70, false, 2.5f, 20.0, 2.0},   // 2.5 relics round to even
        {70, false, 3.5f, 20.0, 4.0},
    };
    for (const Case& c : cases) {
        SingletonManager::ReleaseAll();
        Data().MainChunk.Value(c.chunk);
        Data().ZeVerezLevel.Value(c.villain ? c.chunk : -1);
        Data().BoostersEffect[static_cast<std::size_t>(BoosterEnum::ShardMultiplier)].Value(
            c.shards);
        BossSuccessRunner& runner = Start();
        EXPECT_EQ(runner.CoinReward(), BigDouble(c.coins)) << c.chunk << " " << c.villain;
        EXPECT_EQ(runner.RelicReward(), BigDouble(c.relics)) << c.chunk << " " << c.shards;
        runner.StartRewardSequence(-1);
        // A reward of zero relics adds no action: chunk 13 yields the coin action alone, the other
        // cases coins and relics.
        EXPECT_EQ(runner.RewardActions.size(), c.relics > 0.0 ? 2u : 1u);
    }
}

TEST_F(BossSuccessTest, AKillPaysOnceAndClosesOnceHoweverOftenTheButtonsArePressed) {
    Data().MainChunk.Value(13);
    BossSuccessRunner& runner = Start();
    int closes = 0;
    auto closed = runner.SequenceClosed.Subscribe([&closes](bool) { ++closes; });
    Kill();
    EXPECT_TRUE(runner.ApplyAvailable.Value());
    ASSERT_EQ(panels->gameObject().childCount(), 1);
    EXPECT_EQ(panels->gameObject().GetChild(0)->name(), "Reward");

    // The balance is read after the kill but before collecting, so the later comparisons measure
    // the grants of the reward sequence only.
    const BigDouble coins = Data().Coins.Value();
    // The first call grants and closes. The second one and the explicit close must find nothing
    // left to do, or the coins would rise by 20 and the close count would pass 1.
    runner.Collect();
    runner.Collect();  // a double tap
    runner.CloseSequence();
    // The wallet is flushed before the balance is read, so that a grant still waiting in it is
    // counted.
    wallet->Flush();
    EXPECT_EQ(Data().Coins.Value(), coins + BigDouble(10.0));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(panels->gameObject().childCount(), 0) << "the close removes the panel";
    EXPECT_FALSE(runner.ApplyAvailable.Value());

    // The next kill opens a new sequence.
    Kill();
    // The panel's other button pays and closes in the same way. The chunk is still 13, so the
    // second kill adds another 10, which makes 20 over the first balance.
    runner.AddToTeam();
    wallet->Flush();
    EXPECT_EQ(Data().Coins.Value(), coins + BigDouble(20.0));
    EXPECT_EQ(closes, 2);
    // The handler refers to a local counter, so it must be disconnected before the function
    // returns.
    closed.Dispose();
}

// A boss holds the companion that unlocks at the next chunk: 14 + 1 = 15 matches the table's
// companion 2.
TEST_F(BossSuccessTest, ABossHoldingACompanionOpensTheFreedCompanionsPanel) {
    Data().MainChunk.Value(14);
    BossSuccessRunner& runner = Start();
    EXPECT_EQ(BossIndexRunner::Instance()->CurrentBossIndex.Value(), 2);
    EXPECT_TRUE(BossIndexRunner::Instance()->IsCurrentBossNew.Value());
    Kill();
    ASSERT_EQ(panels->gameObject().childCount(), 1);
    engine::GameObject* panel = panels->gameObject().GetChild(0);
    EXPECT_EQ(panel->name(), "Companion");
    // The component sits on the panel's Figure child, so a lookup on the panel's root alone would
    // not find it.
    const auto* figure = panel->GetComponentInChildren<SuccessBossParent>();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->Companion(), nullptr) << "the captive companion is shown";
    EXPECT_EQ(figure->Companion()->name(), "Creature2");
    runner.AddToTeam();
    EXPECT_EQ(panels->gameObject().childCount(), 0);

    // No companion unlocks at 16, so the index falls to -1. It follows the chunk without a new
    // runner being made.
    Data().MainChunk.Value(15);
    EXPECT_EQ(BossIndexRunner::Instance()->CurrentBossIndex.Value(), -1);
}

}  // namespace
}  // namespace delve
