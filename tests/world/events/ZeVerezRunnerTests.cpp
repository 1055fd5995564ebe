// The villain's planning: where he shows up and where he must be fought, the plans dropped when
// they cannot be fought, the biome of his chunk, his appearance, his departure and the pause of
// the boss timer at his entrance.
#include "world/events/ZeVerezRunner.h"

#include <gtest/gtest.h>

#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "state/tables/Economies.h"
#include "tests/world/boss/BossTesting.h"

namespace delve {
namespace {

// The boss test's biomes (rows from chunks 0 and 60), no companion or gear-set unlocks unless a
// test adds them, and scripted draws.
class ZeVerezTest : public testing::BossTest {
protected:
    // The scripted source is handed to the scope here, so the draws of the code under test come
    // from the numbers each test pushes.
    ZeVerezTest() : scope(random) {
        Table("heros",
              "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
              "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
              "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n");
        // Headings without rows: no gear set can occupy a node, which leaves the companion unlocks
        // as the only ones in play.
        Table("gear_set", "SetIndex\tChunkUnlockLevel\tBonus\n");
        Data().MainChunk.Value(0);
    }
    // Planning may happen within this call, so a test writes its tables and saved values and
    // pushes its draws beforehand. The economy helpers are constructed before the runner.
    ZeVerezRunner& Start() {
        EconomyHelpers::Construct();
        ZeVerezRunner& runner = ZeVerezRunner::Construct();
        runner.PostInit();
        return runner;
    }
    // Takes the position of a row in the biome table, not a chunk: row 0 starts at chunk 0 and row
    // 1 at chunk 60.
    static int BiomeIndexOfRow(std::size_t row) {
        return (*Economies::Instance().Biomes())[row].BiomeIndex;
    }

    // Declared before the scope that refers to it: members are built in this order and destroyed
    // in reverse, so the source outlives the scope.
    engine::RandomScripted random;
    engine::RandomScope scope;
};

TEST_F(ZeVerezTest, ANewPlayerMeetsTheVillainAtChunk37AndFightsHimAtTheEndOfAFreeNode) {
    random.PushInt(12);  // drawn, then replaced by 37 on a first run
    ZeVerezRunner& runner = Start();
    EXPECT_EQ(Data().ZeVerezSpawningLevel.Value(), 37);
    EXPECT_EQ(runner.ZeVerezLevel.Value(), -1);
    EXPECT_FALSE(runner.ZeVerezAppeared.Value());

    // Pushed before the chunk changes, because the change itself draws. Index 1 of the nodes 4, 5
    // and 6 is node 5, chunks 50 to 59, and the fight falls on its last chunk, 59.
    random.PushInt(1);  // the second of the free nodes 4, 5 and 6
    Data().MainChunk.Value(37);
    EXPECT_TRUE(runner.ZeVerezAppeared.Value());
    EXPECT_EQ(runner.ZeVerezLevel.Value(), 59);
    ASSERT_EQ(random.IntRanges().back().maxExclusive, 3);
    EXPECT_EQ(BiomeIndexOfRow(0), ZeVerezRunner::kVillainBiomeIndex)
        << "the row covering chunk 59 wears the villain's biome";
    // The next row, from chunk 60, keeps its own biome.
    EXPECT_EQ(BiomeIndexOfRow(1), 1);

    Data().MainChunk.Value(58);
    EXPECT_FALSE(runner.ZeVerezBattle.Value());
    Data().MainChunk.Value(59);
    EXPECT_TRUE(runner.ZeVerezBattle.Value());
    EXPECT_EQ(runner.ZeVerezExitLevel.Value(), -1);

    // Moving on from the fight plans anew at once: chunk 60 plus a draw of 11 gives 71.
    random.PushInt(11);
    Data().MainChunk.Value(60);
    EXPECT_FALSE(runner.ZeVerezBattle.Value());
    EXPECT_EQ(runner.ZeVerezExitLevel.Value(), 59) << "his departure, once";
    EXPECT_EQ(Data().ZeVerezSpawningLevel.Value(), 71) << "a new plan from the chunk left behind";
    EXPECT_EQ(runner.ZeVerezLevel.Value(), -1);
    // The three pushed draws, 12, 1 and 11, were all used.
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(ZeVerezTest, APrestigedPlayersSpawningChunkNeverEndsInZero) {
    struct Case {
        int draw;
        int spawning;
    };
    // The plan counts from chunk 0 here, so the draw is the chunk itself: 14 and 11 stand, while
    // 10 ends in zero and is moved on to 11.
    const Case cases[] = {{10, 11}, {14, 14}, {11, 11}};
    Data().LifetimePrestiges.Value(1);
    for (const Case& c : cases) {
        // The runner of the previous round must go before Start() builds the next. The saved data
        // stays, so the prestige set above still holds, and the old plan is cleared by hand with
        // -1.
        SingletonManager::ReleaseAll();
        Data().ZeVerezSpawningLevel.Value(-1);
        random.PushInt(c.draw);
        Start();
        EXPECT_EQ(Data().ZeVerezSpawningLevel.Value(), c.spawning) << "draw " << c.draw;
        ASSERT_EQ(random.IntRanges().back().min, 10);
        EXPECT_EQ(random.IntRanges().back().maxExclusive, 15);
    }
}

// The unlocks at 21, 31 and so on to 71 take one chunk in each of the nodes 2 to 7, so none of
// those nodes is free for a fight.
TEST_F(ZeVerezTest, WithNoFreeNodeAheadThePlanIsDroppedAndMadeAgain) {
    // A companion unlock in each of the six nodes after node 1.
    Table("heros",
          "HeroIndex\tCategory\tUnlockAtChunk\tInitialCost\tCostMultiplier\t"
          "MilestoneMultiplier\tDamageMultiplier\tInitialDamage\n"
          "0\tGroundMelee\t0\t5\t2\t1\t1\t1\n1\tGroundMelee\t21\t5\t2\t1\t1\t1\n"
          "2\tGroundMelee\t31\t5\t2\t1\t1\t1\n3\tGroundMelee\t41\t5\t2\t1\t1\t1\n"
          "4\tGroundMelee\t51\t5\t2\t1\t1\t1\n5\tGroundMelee\t61\t5\t2\t1\t1\t1\n"
          "6\tGroundMelee\t71\t5\t2\t1\t1\t1\n");
    Data().LifetimePrestiges.Value(1);
    // The player already stands on the spawning chunk, so the search for a fight runs at the
    // start, finds nothing and leaves the level at -1.
    Data().MainChunk.Value(15);
    Data().ZeVerezSpawningLevel.Value(15);
    ZeVerezRunner& runner = Start();
    EXPECT_EQ(runner.ZeVerezLevel.Value(), -1);
    EXPECT_FALSE(runner.ZeVerezBattle.Value());

    // Pushed only now, as the start above is expected to plan nothing new. The new plan counts
    // from the chunk just entered: 16 + 12 = 28.
    random.PushInt(12);
    Data().MainChunk.Value(16);
    EXPECT_EQ(Data().ZeVerezSpawningLevel.Value(), 28) << "planned again from the next chunk";
}

TEST_F(ZeVerezTest, ASavedPlanTheTablesCannotHoldIsDropped) {
    struct Case {
        int level;
    };
    const Case cases[] = {{45}, {-7}, {0}};
    Data().LifetimePrestiges.Value(1);
    for (const Case& c : cases) {
        SingletonManager::ReleaseAll();
        Data().MainChunk.Value(30);
        Data().ZeVerezSpawningLevel.Value(25);
        Data().ZeVerezLevel.Value(c.level);
        // The draw serves the plan that replaces the dropped one: 30 + 10 = 40 ends in zero, so
        // the new spawning chunk is 41.
        random.PushInt(10);
        ZeVerezRunner& runner = Start();
        EXPECT_EQ(runner.ZeVerezLevel.Value(), -1) << c.level;
        EXPECT_EQ(Data().ZeVerezSpawningLevel.Value(), 41) << c.level;
        EXPECT_FALSE(runner.ZeVerezBattle.Value());
    }
}

TEST_F(ZeVerezTest, TheVillainsEntrancePausesTheBossTimerForOneSecond) {
    Data().LifetimePrestiges.Value(1);
    Data().MainChunk.Value(29);
    Data().ZeVerezSpawningLevel.Value(20);
    // The saved fight chunk equals the player's chunk, so the battle is on as soon as the runner
    // is set up, without a draw.
    Data().ZeVerezLevel.Value(29);
    ZeVerezRunner* villain = nullptr;
    // The runner is constructed by the callback while the fight is being set up, and the pointer
    // is filled by the time StartFight() returns.
    BossBattleRunner& fight = StartFight([&] { villain = &ZeVerezRunner::Construct(); });
    villain->PostInit();
    ASSERT_TRUE(villain->ZeVerezBattle.Value());
    PlaceBoss(1);
    ClearOrdinaryBlocks();
    EXPECT_TRUE(fight.BossBattlePaused.Value());
    // Three seconds ticked during the pause must not shorten the fight, so the time left still
    // equals the full duration.
    Tick(3);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), fight.BossMaxDuration.Value());
    // 61 frames of 1/60 s come to about 1.02 s, just past the one second pause.
    engine.StepFrames(61, 1.0 / 60.0);
    EXPECT_FALSE(fight.BossBattlePaused.Value());
}

}  // namespace
}  // namespace delve
