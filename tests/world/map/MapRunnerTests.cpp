// The world map: nodes of ten chunks that are locked, completed or current as the run's chunk
// moves, made on demand by index, reset to the first node at a prestige, and reached by the map
// screens through a chapter context and a node context.
#include "world/map/MapRunner.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/binding/PropertyParameters.h"
#include "economy/balance/EconomyHelpers.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "tests/economy/EconomyTestSupport.h"
#include "world/map/MapNodeRunner.h"
#include "world/map/MapNodeRunnerContext.h"
#include "world/map/MapRunnerContext.h"

namespace delve {
namespace {

class MapRunnerTest : public testing::EconomyTest {
protected:
    // Every test starts on chunk 0, set before a map is constructed.
    MapRunnerTest() { Data().MainChunk.Value(0); }
    ~MapRunnerTest() override { subscriptions.Dispose(); }
    rx::CompositeDisposable subscriptions;
};

// No frame is stepped between setting the chunk and reading the nodes: the three flags follow the
// chunk at once.
TEST_F(MapRunnerTest, EachNodeIsExactlyOneOfLockedCompletedOrCurrentAsTheChunkMoves) {
    MapRunner& map = MapRunner::Construct();
    MapNodeRunner& first = *map.GetOrCreateMapNodeRunner(0);
    MapNodeRunner& second = *map.GetOrCreateMapNodeRunner(1);
    struct Case {
        int chunk;
        bool firstLocked, firstCompleted, firstCurrent;
        bool secondLocked, secondCompleted, secondCurrent;
    };
    // A node's index is the chunk divided by ten, rounded down. Chunk 9 is still in node 0 and
    // chunk 10 opens node 1; chunk 25 is in node 2, so both nodes here are completed. The last
    // case goes backwards and must lock node 1 again.
    const Case cases[] = {
        {0, false, false, true, true, false, false},  {9, false, false, true, true, false, false},
        {10, false, true, false, false, false, true}, {25, false, true, false, false, true, false},
        {3, false, false, true, true, false, false},  // back after a prestige
    };
    for (const Case& c : cases) {
        Data().MainChunk.Value(c.chunk);
        EXPECT_EQ(first.Locked.Value(), c.firstLocked) << c.chunk;
        EXPECT_EQ(first.Completed.Value(), c.firstCompleted) << c.chunk;
        EXPECT_EQ(first.IsCurrent.Value(), c.firstCurrent) << c.chunk;
        EXPECT_EQ(second.Locked.Value(), c.secondLocked) << c.chunk;
        EXPECT_EQ(second.Completed.Value(), c.secondCompleted) << c.chunk;
        EXPECT_EQ(second.IsCurrent.Value(), c.secondCurrent) << c.chunk;
    }
    // A node completed on the map is no longer current; locked and completed stay.
    map.CompleteCurrentNode();
    // The last case left the run on chunk 3, so node 0 was the current one. Completing it on the
    // map does not unlock node 1, which waits for the chunk to move.
    EXPECT_FALSE(first.IsCurrent.Value());
    EXPECT_FALSE(first.Locked.Value());
    EXPECT_TRUE(second.Locked.Value());
}

TEST_F(MapRunnerTest, NodesAreMadeUpToTheOneAskedForEachWithItsOwnIndex) {
    MapRunner& map = MapRunner::Construct();
    MapNodeRunner* seventh = map.GetOrCreateMapNodeRunner(7);
    ASSERT_NE(seventh, nullptr);
    // Asking for index 7 also makes the nodes 0 to 6 before it, eight in all. Asking again returns
    // the same object and adds none, and a negative index gives null.
    EXPECT_EQ(map.NodeCount(), 8);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(map.GetOrCreateMapNodeRunner(i)->NodeIndex, i);
    EXPECT_EQ(map.GetOrCreateMapNodeRunner(7), seventh);
    EXPECT_EQ(map.NodeCount(), 8);
    EXPECT_EQ(map.GetOrCreateMapNodeRunner(-1), nullptr);
}

TEST_F(MapRunnerTest, APrestigeStartsTheMapAgainFromItsFirstNode) {
    MapRunner& map = MapRunner::Construct();
    // A subject of the test's own stands for the prestige, so its phases can be sent one at a
    // time.
    rx::Subject<PrestigeOrder> phases;
    map.ListenToPrestige(phases);
    // Chunk 34 lies in node 3, which is then completed on the map, so the prestige has progress to
    // undo.
    Data().MainChunk.Value(34);
    map.CompleteCurrentNode();
    MapNodeRunner& first = *map.GetOrCreateMapNodeRunner(0);
    phases.OnNext(PrestigeOrder::PrestigeStart);
    EXPECT_FALSE(Data().BiomeStarted.Value());
    phases.OnNext(PrestigeOrder::PrestigeInit);
    Data().MainChunk.Value(0);  // the world's own reset in the same phase
    EXPECT_TRUE(Data().BiomeStarted.Value());
    EXPECT_TRUE(first.IsCurrent.Value());
    // Node 3, where the run stood before, is ahead of chunk 0 again.
    EXPECT_TRUE(map.GetOrCreateMapNodeRunner(3)->Locked.Value());
}

TEST_F(MapRunnerTest, AnimationTriggersNotifyOnEveryRequestUntilDone) {
    MapRunner& map = MapRunner::Construct();
    MapNodeRunner& node = *map.GetOrCreateMapNodeRunner(2);
    std::vector<bool> travel;
    // Subscribing delivers the present value at once, which is the first false in the list below.
    subscriptions.Add(node.TriggerTravel.Subscribe([&travel](bool t) { travel.push_back(t); }));
    node.AnimateTravel();
    node.AnimateTravel();
    node.AnimateCompleted();
    EXPECT_TRUE(node.TriggerCompleted.Value());
    node.DoneAnimating();
    // The second request is reported although the value was already true, so an animation can be
    // asked for twice in a row. AnimateCompleted adds nothing here, as it has a trigger of its
    // own.
    EXPECT_EQ(travel, (std::vector<bool>{false, true, true, false}));
    EXPECT_FALSE(node.TriggerCompleted.Value());
}

TEST_F(MapRunnerTest, ANodeTakesItsPicturesFromTheBiomeOfItsFirstChunk) {
    // Two biomes: index 0 from chunk 0 and index 4 from chunk 20. The gap in the indices shows
    // that the BiomeIndex column is returned and not the number of the row. Node 1 begins at chunk
    // 10, still in biome 0, and node 2 at chunk 20, where biome 4 starts.
    Table("biomes",
          "BiomeIndex\tChunk\tBlockHP\tBlockReward\tMiniBossHP\tMiniBossReward\tBossHP\t"
          "BossReward\n0\t0\t1\t1\t1\t1\t1\t1\n4\t20\t1\t1\t1\t1\t1\t1\n");
    EconomyHelpers::Construct();
    MapRunner& map = MapRunner::Construct();
    EXPECT_EQ(map.GetOrCreateMapNodeRunner(1)->GetBiomeIndex(), 0);
    EXPECT_EQ(map.GetOrCreateMapNodeRunner(2)->GetBiomeIndex(), 4);
}

TEST_F(MapRunnerTest, TheNodeContextPublishesTheNodeOfItsOffsetInTheChapterAbove) {
    MapRunner& map = MapRunner::Construct();
    engine::GameObject& chapter = engine::GameObject::Create("Chapter");
    auto& chapterContext = chapter.AddComponent<MapRunnerContext>();
    // The row has no context of its own, so the node has to look further up than its parent to
    // find the chapter.
    engine::GameObject& row = chapter.AddChild("Row");
    engine::GameObject& node = row.AddChild("Node");
    auto& nodeContext = node.AddComponent<MapNodeRunnerContext>();
    const PropertyParameters chapterParameters{{"Chapter", 2}};
    const PropertyParameters nodeParameters{{"NodeOffset", 3}};
    // The chapter is installed first, because the node needs its number to work out an index.
    chapterContext.PerformInstall(&chapterParameters);
    nodeContext.PerformInstall(&nodeParameters);
    ASSERT_NE(chapterContext.GetProvider("Chapter").As<int>(), nullptr);
    EXPECT_EQ(*chapterContext.GetProvider("Chapter").As<int>(), 2);
    ASSERT_NE(nodeContext.NodeRunner(), nullptr);
    // Chapter 2 and offset 3 give 2 * 4 + 3 = 11, with four nodes to a chapter.
    EXPECT_EQ(nodeContext.NodeRunner()->NodeIndex, 11);
    EXPECT_EQ(nodeContext.NodeRunner(), map.GetOrCreateMapNodeRunner(11));
    EXPECT_EQ(nodeContext.GetProvider("MapNodeRunner").As<MapNodeRunner>(),
              nodeContext.NodeRunner());
}

}  // namespace
}  // namespace delve
