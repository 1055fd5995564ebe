// The drill: finished ads lengthen it and raise its level; once it has run out the rewards of
// every row up to the level are paid once, and it starts over.
#include "world/events/DrillRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/sceneflow/SceneLoader.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/CorvaneClientLocal.h"
#include "services/ads/AdRunner.h"
#include "services/ads/AdService.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/world/TimedFeatureTesting.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve {
namespace {

// The clock counts in ticks of 100 ns, ten million a second. An hour is 36,000,000,000 ticks, past
// the range of 32 bits, so times stay in std::int64_t.
constexpr std::int64_t kSecond = 10'000'000;
constexpr std::int64_t kHour = 3600 * kSecond;

// Block rewards of 7 coins from chunk 0 and 11 from chunk 50; chunk layouts of 40 blocks of
// grass, dirt and wood by weights 1, 1, 2; drill rows for levels 1 to 4; a clock the test moves.
class DrillTest : public testing::TimedFeatureTest<testing::EconomyTest> {
protected:
    DrillTest() {
        // A cooldown of 0 and a cap of 50 let a test show seven ads in a row.
        Table("Ads/frequencies", "Placement\tDailyCap\tCooldown\nDrill\t50\t0\n");
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n0\t0\t1\t7\t1\t1\t1\t1\n1\t50\t1\t11\t1\t1\t1\t1\n");
        const std::string rest = "\t0\t0\t0\t0\t1\t1\t2\t0\t0\t4\t1\t1\t0.05\t0\t0\t0.0\n";
        Table(
            "chunk_generating",
            "Chunk\tMaxBlocks\tFourBlockMin\tFourBlockMax\tTwoBlockMin\tTwoBlockMax\tGrass\tDirt\t"
            "Wood\tStone\tMetal\tGoldBlockAverage\tDiamondMin\tDiamondMax\tDiamondChance\tTNTMin\t"
            "TNTMax\tTNTChance\n0\t40" +
                rest);
        // Level 3 has a second row with an empty reward, which must neither pay nor add a reward
        // line.
        Table("drills",
              "Level\tReward\n1\tAddToCoinsX1\n2\tAddToGemsX10\n3\tAddToResourcesX1\n3\t\n"
              "4\tAddToKeysX5\n");
        Data().DrillLevel.Value(0);
        Data().DrillTimeStamp.Value(0);
        Data().MainChunk.Value(0);
        Data().LifetimeChunk.Value(0);
        mediation.SetFinishEveryAd(true);
    }
    // Makes the runners over the tables and data set in the constructor. The drill comes last,
    // with its ads, balance and funds in place, and PostInit() follows as a step of its own.
    DrillRunner& Start() {
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        ads = &AdRunner::Construct();
        EconomyHelpers::Construct();
        funds = &FundRunner::Construct();
        DrillRunner& runner = DrillRunner::Construct();
        runner.PostInit();
        return runner;
    }
    // Steps three frames so the ad can finish and its result reach the drill. They leave `now`
    // alone, so end times can be compared exactly.
    void WatchAd() {
        ads->ShowAd(AdPlacement::Drill);
        for (int i = 0; i < 3; ++i) engine.Step();
    }
    // The time left, as a tick of the slow clock would show it.
    void Tick() { DrillRunner::Instance()->UpdateTimer.SetValueAndForceNotify(true); }

    // Both stay null until Start() has run, so WatchAd() must not be called before it.
    AdRunner* ads = nullptr;
    FundRunner* funds = nullptr;
};

TEST_F(DrillTest, EachFinishedAdAddsThreeHoursAndALevel) {
    DrillRunner& runner = Start();
    EXPECT_TRUE(runner.DrillAvailable.Value());
    WatchAd();
    EXPECT_EQ(Data().DrillTimeStamp.Value(), kStart + 3 * kHour);
    EXPECT_EQ(Data().DrillLevel.Value(), 1);
    EXPECT_EQ(runner.DurationLeft.Value(), "3h 0m ");
    now += kHour;
    WatchAd();  // still drilling: lengthened
    // Two of the first three hours are left, and the new three go on top: the end moves from hour
    // 3 to hour 6.
    EXPECT_EQ(Data().DrillTimeStamp.Value(), kStart + 6 * kHour);
    EXPECT_EQ(Data().DrillLevel.Value(), 2);
    // The drill ended at hour 6. Adding to that end would give hour 9, already past at hour 10, so
    // the time counts from `now` and ends at hour 13.
    now = kStart + 10 * kHour;
    WatchAd();  // run out, not collected: three hours from now, one level higher
    EXPECT_EQ(Data().DrillTimeStamp.Value(), now + 3 * kHour);
    EXPECT_EQ(Data().DrillLevel.Value(), 3);

    network.SetFinishEveryAd(false);
    network.QueueOutcome(sdk::AdOutcome::Skipped);
    WatchAd();
    EXPECT_EQ(Data().DrillLevel.Value(), 3) << "a skipped ad changes nothing";
}

TEST_F(DrillTest, TheDrillIsCollectableOnceLessThanASecondIsLeft) {
    DrillRunner& runner = Start();
    WatchAd();
    EXPECT_FALSE(runner.DrillCollectable.Value());
    // Leaves 0.9 s, which the text cuts to 0 whole seconds. Multiplying before dividing keeps the
    // ticks exact.
    now = Data().DrillTimeStamp.Value() - 9 * kSecond / 10;
    Tick();
    EXPECT_EQ(runner.DurationLeft.Value(), "0s ");
    EXPECT_TRUE(runner.DrillCollectable.Value());
}

TEST_F(DrillTest, ACollectionPaysEveryRowUpToTheLevelOnceAndStartsOver) {
    DrillRunner& runner = Start();
    for (int i = 0; i < 3; ++i) WatchAd();
    runner.CollectDrillReward();  // still drilling: nothing
    funds->Flush();
    EXPECT_EQ(Data().Coins.Value(), BigDouble::ZERO);
    EXPECT_EQ(Data().DrillLevel.Value(), 3);

    const std::int32_t gems = Data().Gems.Value();
    const std::int32_t keys = Data().Keys.Value();
    // Exactly at the end no time is left, and no Tick() has run: the collection has to judge by
    // the clock itself.
    now = Data().DrillTimeStamp.Value();
    runner.CollectDrillReward();
    runner.CollectDrillReward();  // a second tap
    funds->Flush();
    // Coins for chunk 20 at least (7 a block), gems, then the layout's materials times 10.
    EXPECT_EQ(Data().Coins.Value(), BigDouble(7.0 * 2000.0));
    EXPECT_EQ(Data().Gems.Value(), gems + 10);
    EXPECT_EQ(Data().Keys.Value(), keys) << "the level 4 row is not reached";
    const auto& backpack = Data().BlocksInBackpack;
    // Weights 1, 1, 2 share 40 blocks as 10, 10 and 20, and ten times that is paid.
    EXPECT_EQ(backpack[0].Value(), 100);
    EXPECT_EQ(backpack[1].Value(), 100);
    EXPECT_EQ(backpack[2].Value(), 200);
    EXPECT_EQ(backpack[3].Value(), 0);
    // Lines follow the order of the rows, and the resource row gives one line per material paid.
    const std::vector<DrillRunner::RewardLine> lines = {
        {"14.0K", "UI/BundleItems/BundleItem_Coins"},
        {"10", "UI/BundleItems/BundleItem_Gems"},
        {"100", "UI/BundleItems/BundleItem_Resource_Grass"},
        {"100", "UI/BundleItems/BundleItem_Resource_Dirt"},
        {"200", "UI/BundleItems/BundleItem_Resource_Wood"},
    };
    EXPECT_EQ(runner.Rewards, lines);
    EXPECT_EQ(Data().DrillLevel.Value(), 0);
    EXPECT_EQ(Data().DrillTimeStamp.Value(), 0);
    EXPECT_FALSE(runner.DrillCollectable.Value());
}

TEST_F(DrillTest, DrillCoinsAreWorthTheBiomeOfTheRunsChunkFromChunkTwentyOn) {
    struct Case {
        int chunk;
        double coins;
    };
    // Chunk 5 counts as chunk 20, still in the first biome, and pays 14,000; chunk 55 lies past 50
    // and pays 22,000.
    const Case cases[] = {{5, 7.0 * 2000.0}, {55, 11.0 * 2000.0}};
    DrillRunner& runner = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chunk);
        // Rewards add to the balance, so it goes back to zero for each case.
        Data().Coins.Value(BigDouble::ZERO);
        Data().MainChunk.Value(c.chunk);
        runner.GiveGoldReward();
        funds->Flush();
        EXPECT_EQ(Data().Coins.Value(), BigDouble(c.coins));
    }
}

TEST_F(DrillTest, AtLevelSevenNoFurtherAdIsOffered) {
    DrillRunner& runner = Start();
    // Six ads reach level 6 with an ad still on offer, though the table ends at level 4: the limit
    // of seven does not come from its rows.
    for (int i = 0; i < 6; ++i) WatchAd();
    EXPECT_TRUE(runner.DrillAdAvailable.Value());
    EXPECT_FALSE(runner.DrillMaxLevel.Value());
    WatchAd();
    EXPECT_TRUE(runner.DrillMaxLevel.Value());
    EXPECT_FALSE(runner.DrillAdAvailable.Value());
}

}  // namespace
}  // namespace delve
