#include "world/progress/WorldRunner.h"

#include <gtest/gtest.h>

#include "core/lifetimes/SingletonManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "platform/rx/Subject.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {
namespace {

class WorldRunnerTest : public ::testing::Test {
protected:
    WorldRunnerTest() {
        NewGame::Fill(PlayerData::Instance(), 0);
        Economies::Instance().LoadTable("biomes",
                                        "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniB"
                                        "ossReward\tBossHP\tBossReward\n"
                                        "0\t0\t1\t1\t1\t1\t1\t1\n1\t10\t5\t1\t1\t1\t1\t1\n");
        EconomyHelpers::Construct();
    }
    ~WorldRunnerTest() override { SingletonManager::ReleaseAll(); }
    static PlayerData& Data() { return PlayerData::Instance(); }
};

TEST_F(WorldRunnerTest, TheCurrentChunkFollowsTheMainAndBonusChunks) {
    struct Case {
        int main, bonus;
        ChunkStruct expected;
        float progress;
    };
    const Case cases[] = {
        {0, -1, {0, false}, 1.0f},
        {19, -1, {19, false}, 10.0f},
        {20, -1, {20, false}, 1.0f},
        {40, 3, {3, true}, 4.0f},
    };
    for (const Case& c : cases) {
        Data().MainChunk.Value(c.main);
        Data().BonusChunk.Value(c.bonus);
        WorldRunner& world = WorldRunner::Construct();
        EXPECT_EQ(world.CurrentChunk(), c.expected) << c.main << "/" << c.bonus;
        EXPECT_EQ(world.InBaseCamp(), c.expected.Index == 0);
        EXPECT_EQ(world.CurrentProgress.Value(), c.progress) << c.main << "/" << c.bonus;
        SingletonManager::ReleaseAll();
    }
}

TEST_F(WorldRunnerTest, IncreasingRaisesTheLifetimeRecordAndAPrestigeResetsOnlyTheRun) {
    Data().MainChunk.Value(56);
    Data().LifetimeChunk.Value(50);
    WorldRunner& world = WorldRunner::Construct();
    rx::Subject<PrestigeOrder> phases;
    world.PostInit();
    world.ListenToPrestige(phases);
    EXPECT_EQ(Data().LifetimeChunk.Value(), 56);
    EXPECT_FALSE(world.HaveProgressedInCurrentSession.Value());

    world.IncreaseChunk();
    EXPECT_EQ(world.CurrentChunk(), (ChunkStruct{57, false}));
    EXPECT_EQ(Data().LifetimeChunk.Value(), 57);
    EXPECT_TRUE(world.HaveProgressedInCurrentSession.Value());

    phases.OnNext(PrestigeOrder::PrestigePost);
    EXPECT_EQ(Data().MainChunk.Value(), 57);
    phases.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(Data().MainChunk.Value(), 0);
    EXPECT_TRUE(world.InBaseCamp());
    EXPECT_EQ(Data().LifetimeChunk.Value(), 57);
}

}  // namespace
}  // namespace delve
