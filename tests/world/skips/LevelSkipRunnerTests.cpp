// Level skips: a skip moves the run ahead chunk by chunk through the world runner, plays the
// world's skip sequence, and pays one chunk's coins and materials that scale with its length;
// gem skips are paid once, counted per prestige, and refused without gems; the free skip follows
// the lifetime progress and comes with a finished ad.
#include "world/skips/LevelSkipRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "core/sceneflow/SceneLoader.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/hints/NotEnoughGemsRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/CompositeDisposable.h"
#include "services/ads/AdRunner.h"
#include "tests/economy/EconomyTestSupport.h"
#include "tests/world/TimedFeatureTesting.h"
#include "world/map/MapRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve {
namespace {

// Turns the seconds of the sequence into engine frames for Seconds().
constexpr int kFps = 60;
// The world's skip sequence: loading, rebuild, success.
constexpr float kSequenceSeconds = 1.5f + 0.5f + 2.5f;

// Block rewards of 7 coins from chunk 0 and 11 from chunk 50; chunk layouts of 40 blocks, 4 of
// them gold, of grass, dirt and wood by weights 1, 1, 2; companions from chunks 5 and 40.
class LevelSkipTest : public testing::TimedFeatureTest<testing::EconomyTest> {
protected:
    // The tables are loaded before Start() constructs the runners that use them. Every ad is set
    // to finish, so a test need not script outcomes, and the ad row has no cooldown to wait for.
    LevelSkipTest() {
        Table("Ads/frequencies", "Placement\tDailyCap\tCooldown\nLevelSkip\t50\t0\n");
        Table("biomes",
              "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
              "BossReward\n0\t0\t1\t7\t1\t1\t1\t1\n1\t50\t1\t11\t1\t1\t1\t1\n");
        Table(
            "chunk_generating",
            "Chunk\tMaxBlocks\tFourBlockMin\tFourBlockMax\tTwoBlockMin\tTwoBlockMax\tGrass\tDirt\t"
            "Wood\tStone\tMetal\tGoldBlockAverage\tDiamondMin\tDiamondMax\tDiamondChance\tTNTMin\t"
            "TNTMax\tTNTChance\n0\t40\t0\t0\t0\t0\t1\t1\t2\t0\t0\t4\t1\t1\t0.05\t0\t0\t0.0\n");
        // The unlock chunks make the companion counts readable: one hero at chunk 0, two from
        // chunk 5, three from chunk 40.
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t2\t3\n1\tGroundMelee\t5\t5\t2\t1\t2\t3\n"
              "2\tGroundMelee\t40\t5\t2\t1\t2\t3\n");
        Data().MainChunk.Value(0);
        Data().LifetimeChunk.Value(0);
        Data().Gems.Value(0);
        mediation.SetFinishEveryAd(true);
    }
    // Ends the recording before the members and the base fixture are torn down, so no late change
    // of the chunk reaches the callback that writes to chunks.
    ~LevelSkipTest() override { subscriptions.Dispose(); }

    // The skip runner is constructed after the runners it works with, and PostInit runs once all
    // of them exist. Set the chunks and gems before calling this when a test is about the state at
    // start.
    LevelSkipRunner& Start() {
        engine.Scenes().LoadScene("Main");
        engine.Step();
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
        ads = &AdRunner::Construct();
        EconomyHelpers::Construct();
        funds = &FundRunner::Construct();
        NotEnoughGemsRunner::Construct();
        map = &MapRunner::Construct();
        world = &WorldRunner::Construct();
        LevelSkipRunner& runner = LevelSkipRunner::Construct();
        funds->PostInit();
        world->PostInit();
        runner.PostInit();
        // Subscribing delivers the current chunk at once. The list is cleared right after, so it
        // holds the moves made by skips and not the starting place.
        subscriptions.Add(Data().MainChunk.Subscribe([this](int c) { chunks.push_back(c); }));
        chunks.clear();
        return runner;
    }
    // The extra frame makes up for the fraction cut off by the cast, so at least the time asked
    // for has passed: 0.3 s runs about 19 frames. Checks made just before a deadline need a margin
    // larger than that frame.
    void Seconds(float seconds) { engine.StepFrames(static_cast<int>(seconds * kFps) + 1); }
    static std::int64_t Bag(int material) {
        return Data().BlocksInBackpack[static_cast<std::size_t>(material)].Value();
    }
    static int Bought(LevelSkipEnum kind) {
        return Data().LevelSkipsBought[static_cast<std::size_t>(kind)].Value();
    }

    // Null until Start() fills them; the runners belong to the singleton registry, not to the
    // fixture.
    AdRunner* ads = nullptr;
    FundRunner* funds = nullptr;
    WorldRunner* world = nullptr;
    MapRunner* map = nullptr;
    std::vector<int> chunks;
    rx::CompositeDisposable subscriptions;
    // A fixed seed makes the material draws repeat from run to run. The checks below still rely on
    // sums and multiples, not on which material was drawn.
    engine::RandomScope random{7};
};

// Follows one paid skip from request to end: the chunk, gems and rewards change within the call,
// while the map sequence goes on for 4.5 s and blocks further skips.
TEST_F(LevelSkipTest, AGemSkipRaisesTheChunkOneByOneAndPaysItsEstimateOnce) {
    Data().Gems.Value(120);
    LevelSkipRunner& runner = Start();
    runner.SelectedSkip = LevelSkipEnum::Small;  // 30 chunks for 50 gems
    runner.BuyLevelSkipWithGems();

    // Builds 1, 2, ... 30. Comparing the whole list shows that the skip does not jump straight to
    // 30, which would pass over those who listen for single chunks.
    std::vector<int> expected(30);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(chunks, expected) << "every chunk on the way is seen";
    // The map follows: the nodes passed are completed, the node of chunk 30 is current.
    EXPECT_TRUE(map->GetOrCreateMapNodeRunner(2)->Completed.Value());
    // Chunk 30 belongs to node 3, so node 2 is behind the player and node 4 still locked. This
    // works because the map, too, hears of the chunks on the way.
    EXPECT_TRUE(map->GetOrCreateMapNodeRunner(3)->IsCurrent.Value());
    EXPECT_TRUE(map->GetOrCreateMapNodeRunner(4)->Locked.Value());
    EXPECT_EQ(Data().Gems.Value(), 70);
    EXPECT_EQ(Bought(LevelSkipEnum::Small), 1);
    EXPECT_TRUE(runner.SkippingLevels.Value());
    EXPECT_TRUE(world->MapSequence.Value());

    // A double tap and a second request while the skip runs are ignored and cost nothing.
    runner.BuyLevelSkipWithGems();
    // A direct request reports the refusal by returning false. The gem purchase above has to
    // notice the running skip before it takes the price, or the 70 gems left would drop to 20.
    EXPECT_FALSE(runner.LevelSkip(5));
    EXPECT_EQ(Data().Gems.Value(), 70);
    EXPECT_EQ(Data().MainChunk.Value(), 30);
    EXPECT_EQ(Bought(LevelSkipEnum::Small), 1);

    // One chunk's coins at the new place: 40 blocks x 7 coins x 6, whatever the length.
    const BigDouble coins = BigDouble(40.0) * BigDouble(7.0) * BigDouble(6.0);
    // 40 x 7 x 6 = 1680. Chunk 30 is still below 50, where the second biome row would pay 11 a
    // block.
    EXPECT_EQ(runner.CoinReward.Value(), coins);
    engine.Step();  // the wallet's flush
    EXPECT_EQ(Data().Coins.Value(), coins);

    // 36 material draws (40 blocks less 4 gold), each worth 0.1 x 30 in the backpack.
    std::int64_t sum = 0;
    for (int m = 0; m < LevelSkipRunner::kSkippedMaterials; ++m) {
        EXPECT_EQ(Bag(m), runner.SkippedResources[static_cast<std::size_t>(m)]) << m;
        // One draw is worth 0.1 x 30 = 3 pieces, so each material's amount is a multiple of 3
        // however the draws fall.
        EXPECT_EQ(runner.SkippedResources[static_cast<std::size_t>(m)] % 3, 0) << m;
        sum += Bag(m);
    }
    // 36 draws x 3 = 108 pieces in total; the weights decide how they are shared out, not how many
    // there are.
    EXPECT_EQ(sum, 36 * 3);
    EXPECT_EQ(Bag(3) + Bag(4), 0) << "no stone or metal in the layout";
    // Companions before and after the skip: one at chunk 0, two at chunk 30, since the second
    // unlocks at 5 and the third not before 40.
    EXPECT_EQ(runner.SkippedCompanions, (std::array<std::int32_t, 2>{1, 2}));

    // Brackets the end of the sequence: still running at about 4.3 s, over at about 4.6 s.
    Seconds(kSequenceSeconds - 0.2f);
    EXPECT_TRUE(runner.SkippingLevels.Value());
    Seconds(0.3f);
    EXPECT_FALSE(runner.SkippingLevels.Value());
    EXPECT_FALSE(world->MapSequence.Value());
    EXPECT_FALSE(runner.SmallSkipAvailable.Value()) << "one small skip per prestige";
    EXPECT_TRUE(runner.MediumSkipAvailable.Value());

    // The next skip may start now.
    runner.SelectedSkip = LevelSkipEnum::Medium;  // 60 chunks for 75 gems: 70 held
    // The refusal must change nothing: chunk, gems and count stay as they were and no sequence
    // starts. The shortfall, 75 - 70 = 5, goes to the runner that tells the player about missing
    // gems.
    runner.BuyLevelSkipWithGems();
    EXPECT_EQ(Data().MainChunk.Value(), 30);
    EXPECT_EQ(Data().Gems.Value(), 70);
    EXPECT_EQ(NotEnoughGemsRunner::Instance()->MissingGems.Value(), 5);
    EXPECT_EQ(Bought(LevelSkipEnum::Medium), 0);
    EXPECT_FALSE(runner.SkippingLevels.Value());
}

TEST_F(LevelSkipTest, TheFreeSkipLeadsToAShareOfTheLifetimeChunkAndComesWithAnAd) {
    struct Case {
        int lifetime, main, target;
    };
    // max(30, 0.1 x lifetime chunk, cut toward zero)
    const Case cases[] = {{0, 0, 30}, {0, 14, 30}, {299, 0, 30}, {301, 100, 30}, {505, 20, 50}};
    // A tenth of 299 is cut to 29 and raised to the minimum of 30; 301 gives 30 by itself; 505
    // gives 50.5, cut to 50.
    for (const Case& c : cases) {
        EXPECT_EQ(LevelSkipRunner::FreeSkipTarget(c.lifetime), c.target) << c.lifetime;
    }
    Data().LifetimeChunk.Value(505);
    Data().MainChunk.Value(20);
    Data().Gems.Value(10);
    LevelSkipRunner& runner = Start();
    // The length is the target less the current chunk: 50 - 20 = 30.
    EXPECT_EQ(runner.CalculateInitialSkip(), 30);
    EXPECT_FALSE(runner.FreeSkipAvailable.Value()) << "the flag waits 1.5 s";
    Seconds(1.6f);
    // The free skip is offered while the main chunk is below half its target, here 25. The flag is
    // recomputed with a delay, so a check right after a change still sees the old value.
    EXPECT_TRUE(runner.FreeSkipAvailable.Value()) << "20 < 50 / 2";
    EXPECT_EQ(runner.AdTime.Value(), 0);

    ads->ShowAd(AdPlacement::LevelSkip);
    engine.StepFrames(3);
    EXPECT_EQ(Data().MainChunk.Value(), 50);
    EXPECT_EQ(Data().Gems.Value(), 10) << "the ad pays for the free skip";
    // A free skip uses up none of the paid kinds for this prestige.
    EXPECT_EQ(
        Bought(LevelSkipEnum::Small) + Bought(LevelSkipEnum::Medium) + Bought(LevelSkipEnum::Large),
        0);
    // The lifetime chunk is still 505, so the target stays 50 and the player now stands on it.
    Seconds(1.6f);
    EXPECT_FALSE(runner.FreeSkipAvailable.Value()) << "50 is not below 25";
}

// The same kind can be had for gems: from chunk 10 to the minimum target of 30, for all 50 held.
// Unlike the small kind, it raises no count.
TEST_F(LevelSkipTest, BuyingTheFreeKindSpendsItsGemsAndCountsNothing) {
    Data().MainChunk.Value(10);
    Data().Gems.Value(50);
    LevelSkipRunner& runner = Start();
    runner.SelectedSkip = LevelSkipEnum::Free;
    runner.BuyLevelSkipWithGems();
    EXPECT_EQ(Data().MainChunk.Value(), 30);
    EXPECT_EQ(Data().Gems.Value(), 0);
    EXPECT_EQ(Bought(LevelSkipEnum::Small), 0);
}

// The length is 30 - 40 = -10. No chunk may move back, and the materials, which scale with the
// length, must stop at zero instead of draining the backpack.
TEST_F(LevelSkipTest, ASkipOfNoLengthMovesNothingAndPaysNoNegativeMaterials) {
    Data().MainChunk.Value(40);  // past the free target of 30
    LevelSkipRunner& runner = Start();
    ASSERT_EQ(runner.CalculateInitialSkip(), -10);
    runner.LevelSkipAdFinished();
    EXPECT_EQ(Data().MainChunk.Value(), 40);
    EXPECT_TRUE(chunks.empty());
    for (int m = 0; m < LevelSkipRunner::kSkippedMaterials; ++m) EXPECT_EQ(Bag(m), 0) << m;
    // The coins do not depend on the length, so even this skip pays 40 x 7 x 6 = 1680. Both
    // companion counts are 3, as the place does not change and the third hero unlocks at exactly
    // 40.
    EXPECT_EQ(runner.CoinReward.Value(), BigDouble(40.0) * BigDouble(7.0) * BigDouble(6.0));
    EXPECT_EQ(runner.SkippedCompanions, (std::array<std::int32_t, 2>{3, 3}));
    // The runner must not stay locked after a skip that moved nothing, or later ones would be
    // refused.
    Seconds(kSequenceSeconds + 0.1f);
    EXPECT_FALSE(runner.SkippingLevels.Value());
}

TEST_F(LevelSkipTest, GemKindsRunOutPerPrestigeAndComeBackWithTheNext) {
    LevelSkipRunner& runner = Start();
    EXPECT_FALSE(runner.NoSkipsAvailable.Value());
    // One purchase of each kind uses it up. The flags of the single kinds follow at once, while
    // the combined flag waits.
    for (auto& count : Data().LevelSkipsBought) count.Value(1);
    EXPECT_FALSE(runner.SmallSkipAvailable.Value());
    EXPECT_FALSE(runner.LargeSkipAvailable.Value());
    Seconds(1.4f);
    EXPECT_FALSE(runner.NoSkipsAvailable.Value()) << "the flag waits 1.5 s";
    Seconds(0.2f);
    EXPECT_TRUE(runner.NoSkipsAvailable.Value());

    // The skip runner watches the prestige count: raising it clears the purchases, which brings
    // the kinds back without a restart.
    Data().LifetimePrestiges.Value(1);
    EXPECT_EQ(
        Bought(LevelSkipEnum::Small) + Bought(LevelSkipEnum::Medium) + Bought(LevelSkipEnum::Large),
        0);
    EXPECT_TRUE(runner.SmallSkipAvailable.Value());
    EXPECT_FALSE(runner.LevelSkipUnlocked.Value()) << "after one prestige, from chunk 5";
    // The limit is inclusive: chunk 5 itself unlocks the skips.
    Data().MainChunk.Value(5);
    EXPECT_TRUE(runner.LevelSkipUnlocked.Value());
}

// Both limits are inclusive, 200 for the medium skip and 400 for the large one. The later values
// are written after Start(), so the flags have to follow the record while the runner lives.
TEST_F(LevelSkipTest, UnlocksFollowTheLifetimeChunk) {
    Data().LifetimeChunk.Value(199);
    LevelSkipRunner& runner = Start();
    EXPECT_FALSE(runner.MediumSkipUnlocked.Value());
    Data().LifetimeChunk.Value(200);
    EXPECT_TRUE(runner.MediumSkipUnlocked.Value());
    EXPECT_FALSE(runner.LargeSkipUnlocked.Value());
    Data().LifetimeChunk.Value(400);
    EXPECT_TRUE(runner.LargeSkipUnlocked.Value());
}

}  // namespace
}  // namespace delve
