// The boss fight: the prelude, the countdown on the game clock and its pauses, the kill with its
// save and result, the timeout, the give-up, and a prestige during the fight.
#include "world/boss/BossBattleRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/prestige/PrestigeRunner.h"
#include "state/record/PlayerData.h"
#include "tests/world/boss/BossTesting.h"
#include "world/events/ZeVerezRunner.h"

namespace delve {
namespace {

using BossBattleTest = testing::BossTest;

// Ticks without a boss must leave the elapsed time at its sentinel. Zero seconds left also
// describes a timeout, so the sentinel is what tells "not running" from "run out".
TEST_F(BossBattleTest, AFreshSceneHasNoCountdownAndReportsNoResult) {
    BossBattleRunner& fight = StartFight();
    Tick(5);
    EXPECT_EQ(fight.ElapsedTime.Value(), BossBattleRunner::kNotRunningTicks);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 0);
    EXPECT_FALSE(fight.BossFailedNotification.Value()) << "no timeout without a fight";
    EXPECT_FALSE(fight.BossBattleActive.Value());
    EXPECT_FALSE(fight.BossLevelActive.Value());
    EXPECT_TRUE(analyticsResults.empty()) << "the starting value is not a battle result";
    EXPECT_EQ(Started("BossSequenceFailed"), 0);
}

TEST_F(BossBattleTest, ThePreludeHoldsTheCountdownUntilTheLastOrdinaryBlockGoes) {
    BossBattleRunner& fight = StartFight();
    // The boss block counts itself, so the hub now holds 4 blocks: the boss and three ordinary
    // ones.
    PlaceBoss(3);
    EXPECT_TRUE(Data().BossFailedLastTime.Value()) << "a started boss level leaves the boss owed";
    EXPECT_TRUE(fight.BossPreludeActive.Value());
    EXPECT_FALSE(fight.BossBattleActive.Value());
    Tick(3);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 0);

    // A count of 2 is the boss and one ordinary block, which still belongs to the prelude. The
    // fight begins when the count reaches 1 with the boss standing.
    chunks->AllBlockAmount.Value(2);
    EXPECT_FALSE(fight.BossBattleActive.Value());
    ClearOrdinaryBlocks();
    EXPECT_TRUE(fight.BossBattleActive.Value());
    EXPECT_FALSE(fight.BossPreludeActive.Value());
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 30);
    EXPECT_EQ(fight.BossCurrentHP.Value(), BigDouble(100.0)) << "chunk 14 holds a mini boss";
    EXPECT_EQ(fight.BossHealthNormalized.Value(), 1.0f);

    // A block count that rises again and falls back to the boss starts over.
    Tick(10);
    // Ten ticks and 40 damage leave 20 s and 60 hit points. The restart must bring back 30 and
    // 100, so neither value can pass by simply being left alone.
    fight.CauseDamage(BigDouble(40.0));
    chunks->AllBlockAmount.Value(9);
    ClearOrdinaryBlocks();
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 30);
    EXPECT_EQ(fight.BossCurrentHP.Value(), BigDouble(100.0));
}

// With no ordinary blocks, no later fall of the count can start the fight. It starts after one
// engine step instead, which leaves the rest of the frame for blocks still being placed.
TEST_F(BossBattleTest, ABossStandingAloneStartsItsCountdownOnceTheArenaIsBuilt) {
    BossBattleRunner& fight = StartFight();
    BossBlockController& first = PlaceBoss(0);
    EXPECT_FALSE(fight.BossBattleActive.Value()) << "the arena's blocks may still come";
    engine.Step();
    EXPECT_TRUE(fight.BossBattleActive.Value());
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 30);

    // An arena whose blocks follow in the same frame keeps its prelude.
    ClearOrdinaryBlocks();
    // Ends the first fight and removes its block directly rather than waiting out the failure
    // display, so that the second boss is placed into an empty arena.
    fight.LoseBossBattle();
    first.DestroyFailed();
    PlaceBoss(4);
    // The same single step that started the lone boss's fight must not start this one, because
    // four ordinary blocks were added before the frame ended.
    engine.Step();
    EXPECT_TRUE(fight.BossPreludeActive.Value());
    EXPECT_FALSE(fight.BossBattleActive.Value());
}

TEST_F(BossBattleTest, TheCountdownRunsOnTheGameClockAndStopsWhilePaused) {
    BossBattleRunner& fight = StartFight();
    PlaceBoss(1);
    ClearOrdinaryBlocks();
    // One tick is one second of game time: 30 - 10 = 20 s left, and the normalized value divides
    // by the full 30 s.
    Tick(10);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 20);
    EXPECT_FLOAT_EQ(fight.BattleSecondsLeftNormalized.Value(), 20.0f / 30.0f);

    // Five ticks pass during the pause, but the countdown loses one second in all, on resuming: 20
    // becomes 19, not 14. A change to how pause and clock are combined would show here first.
    fight.PauseBossBattle();
    Tick(5);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 20) << "paused ticks are dropped";
    fight.UnpauseBossBattle();
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 19) << "the end of a pause adds the latest tick";

    // 19 - 18 leaves 1 s with no result yet, so the loss is tied to the tick that reaches 0 and
    // not to an earlier one.
    Tick(18);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 1);
    EXPECT_TRUE(analyticsResults.empty());
    Tick();
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 0);
    EXPECT_FALSE(fight.BossBattleActive.Value());
    EXPECT_TRUE(fight.BossFailedActive.Value()) << "the boss stands, its time is over";
    EXPECT_TRUE(fight.BossFailedNotification.Value());
    EXPECT_FALSE(fight.BossBattleResult.Value());
    EXPECT_EQ(analyticsResults, (std::vector<bool>{false}));
    EXPECT_EQ(Started("BossSequenceFailed"), 1);
    EXPECT_TRUE(Data().BossFailedLastTime.Value()) << "a lost boss stays owed";
    EXPECT_TRUE(saves.empty());

    // 601 frames at 1/60 s are about 10.02 s, one frame past the notice's 10 s, so rounding in the
    // summed frame times cannot leave it just short.
    engine.StepFrames(601, 1.0 / 60.0);
    EXPECT_FALSE(fight.BossFailedNotification.Value()) << "the notice goes after 10 s";
}

// The two data values are set so their effects can be seen: 2 prestiges must appear in the save's
// name, and the retry level of 3 must be cleared to 0.
TEST_F(BossBattleTest, AKillSavesPublishesTheResultAndFreezesTheClock) {
    Data().LifetimePrestiges.Value(2);
    Data().RetryLevelNumber.Value(3);
    BossBattleRunner& fight = StartFight();
    std::vector<std::string> order;
    // A reactive property hands its present value to a new subscriber, and Skip(1) drops it so
    // that only changes are recorded. Writing the number of saves into the entry proves that the
    // save was requested before the notification went out.
    auto notifications = fight.BossSuccessNotification.Skip(1).Subscribe([&](bool on) {
        if (on) order.push_back("notification after " + std::to_string(saves.size()) + " saves");
    });
    auto results = fight.BossBattleResult.Skip(1).Subscribe(
        [&](bool won) { order.push_back(won ? "won" : "lost"); });
    PlaceBoss(2);
    ClearOrdinaryBlocks();
    Tick(18);
    // CauseDamage returns whether the hit killed. The first hit leaves 100 - 75 = 25, and the
    // second takes exactly that.
    EXPECT_FALSE(fight.CauseDamage(BigDouble(75.0)));
    EXPECT_TRUE(fight.CauseDamage(BigDouble(25.0))) << "exactly no hit points left kills";

    EXPECT_EQ(saves, std::vector<std::string>{"boss_killed_chunk_14_prestige_2"});
    EXPECT_EQ(order, (std::vector<std::string>{"notification after 1 saves", "won"}));
    EXPECT_FALSE(Data().BossFailedLastTime.Value());
    EXPECT_EQ(Data().RetryLevelNumber.Value(), 0);
    EXPECT_EQ(analyticsResults, (std::vector<bool>{true}));
    // The kill came with 30 - 18 = 12 s left. Thirty more ticks would run a live clock out and
    // report a loss, so the unchanged 12 and the missing failure sound show that it stopped.
    Tick(30);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 12) << "a dead boss's clock stands still";
    EXPECT_EQ(Started("BossSequenceFailed"), 0);
    EXPECT_EQ(chunks->BossBlock.Value(), nullptr) << "the beaten boss broke";

    // The next boss's countdown runs again.
    PlaceBoss(1);
    ClearOrdinaryBlocks();
    Tick(5);
    EXPECT_EQ(fight.BattleSecondsLeft.Value(), 25);
    // Both subscriptions write to local variables through references, and the runner outlives this
    // function, so they must end before those locals do.
    notifications.Dispose();
    results.Dispose();
}

// Giving up with 26 s left has the same outcome as a timeout: one failure sound, a false result,
// and a boss that is still owed.
TEST_F(BossBattleTest, GivingUpEndsTheFightAsALoss) {
    BossBattleRunner& fight = StartFight();
    PlaceBoss(1);
    ClearOrdinaryBlocks();
    Tick(4);
    fight.LoseBossBattle();
    EXPECT_FALSE(fight.BossBattleActive.Value());
    EXPECT_FALSE(fight.BossBattleResult.Value());
    EXPECT_EQ(Started("BossSequenceFailed"), 1);
    EXPECT_TRUE(Data().BossFailedLastTime.Value());
    EXPECT_TRUE(fight.BossFailedActive.Value());
}

TEST_F(BossBattleTest, APrestigeDuringTheFightLosesItAndForgivesTheBoss) {
    PrestigeRunner* prestige = nullptr;
    // The prestige runner is made in the hook, which StartFight calls before it constructs the
    // fight, so it already exists when the fight is set up.
    BossBattleRunner& fight = StartFight([&] { prestige = &PrestigeRunner::Construct(); });
    PlaceBoss(1);
    ClearOrdinaryBlocks();
    // The loss is reported as usual, but the owed flag ends up false, unlike after giving up. The
    // flag was true from the moment the boss was placed, so the check sees a real change.
    prestige->PrestigeTriggered.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_FALSE(fight.BossBattleResult.Value());
    EXPECT_EQ(Started("BossSequenceFailed"), 1);
    EXPECT_FALSE(Data().BossFailedLastTime.Value()) << "no retry chunk follows a prestige";
}

TEST_F(BossBattleTest, EveryStartOfAMapSequenceForgivesAnOwedBoss) {
    StartFight();
    WorldRunner& world = *WorldRunner::Instance();
    // The middle pass starts with nothing owed, to show that a map start leaves false as it is and
    // does not toggle it.
    for (const bool owed : {true, false, true}) {
        Data().BossFailedLastTime.Value(owed);
        // From the second pass on the property is already true, and assigning an equal value would
        // not notify. The forced call makes a repeated start reach its listeners.
        world.MapSequence.SetValueAndForceNotify(true);  // also a repeated start
        EXPECT_FALSE(Data().BossFailedLastTime.Value());
    }
    Data().BossFailedLastTime.Value(true);
    world.MapSequence.SetValueAndForceNotify(false);
    EXPECT_TRUE(Data().BossFailedLastTime.Value()) << "the map's end forgives nothing";
}

// The expected values come from the test's biome table. Chunk 14 takes the first biome's mini boss
// (100) and chunk 19 its big boss (1000), chunk 69 lies in the biome that starts at 60 (2000), and
// the villain doubles chunk 19's 1000.
TEST_F(BossBattleTest, FullHitPointsFollowTheBossKindAndTheVillain) {
    struct Case {
        int chunk;
        bool villain;
        double hp;
    };
    const Case cases[] = {
        {14, false, 100.0}, {19, false, 1000.0}, {69, false, 2000.0}, {19, true, 2000.0}};
    for (const Case& c : cases) {
        // The previous case's runners go first, so that each case builds its fight from the chunk
        // and villain level set here.
        SingletonManager::ReleaseAll();
        Data().MainChunk.Value(c.chunk);
        // The villain is present when its level equals the current chunk; -1 matches no chunk.
        Data().ZeVerezLevel.Value(c.villain ? c.chunk : -1);
        BossBattleRunner& fight = StartFight([] { ZeVerezRunner::Construct(); });
        EXPECT_EQ(fight.BossFullHP.Value(), BigDouble(c.hp)) << c.chunk << " " << c.villain;
    }
}

}  // namespace
}  // namespace delve
