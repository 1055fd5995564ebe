/*
 * Checks how the world runner turns the player record's main and bonus chunks into the current
 * chunk, its progress, its biome row and its texts, and how it plays the map's closing sequence. A
 * base fixture fills a new record and a table of two biomes; one derived fixture adds localised
 * texts, another an engine with the registry's map anchors. Tests write the record first and then
 * construct the runner, which reads it. PostInit brings the lifetime record up to date, and the
 * test of the progress notice calls it as well. Tests that loop over cases release all singletons
 * after each one, so no runner carries state into the next.
 */
#include "world/progress/WorldRunner.h"

#include <gtest/gtest.h>

#include "core/config/StringCache.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/balance/EconomyHelpers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Subject.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/world/BiomeConfig.h"
#include "tests/core/config/TestProduct.h"
#include "world/biomes/BiomeListManager.h"

namespace delve {
namespace {

// The biome table has two rows, starting at chunks 0 and 10. Nothing follows the second, so chunks
// 19, 20 and 40 all fall in it.
class WorldRunnerTest : public ::testing::Test {
protected:
    // The record is filled and the table loaded before EconomyHelpers is constructed, so it finds
    // both in place.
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

    // Declared in the fixture, it outlives a test's local variables. A test whose callback
    // captures a local by reference has to clear it before that local goes.
    rx::CompositeDisposable subscriptions;
};

// A bonus chunk of -1 means none is being played; from 0 up it takes the place of the main chunk.
// Progress is the chunk's place within ten, counted from 1: 19 gives 19 % 10 + 1 = 10, 20 starts
// again at 1, and bonus chunk 3 gives 4 although the main chunk is 40.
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
        // Releases this case's runner, so that Construct() builds a new one from the next case's
        // record.
        SingletonManager::ReleaseAll();
    }
}

// The record starts out inconsistent, with the main chunk at 56 above a lifetime chunk of 50.
// PostInit lifts the lifetime value to 56, but catching up does not count as progress in this
// session; the first IncreaseChunk does.
TEST_F(WorldRunnerTest, IncreasingRaisesTheLifetimeRecordAndAPrestigeResetsOnlyTheRun) {
    Data().MainChunk.Value(56);
    Data().LifetimeChunk.Value(50);
    WorldRunner& world = WorldRunner::Construct();
    // The runner listens to whatever subject it is handed, so the test can send prestige phases
    // one at a time without a prestige runner.
    rx::Subject<PrestigeOrder> phases;
    world.PostInit();
    world.ListenToPrestige(phases);
    EXPECT_EQ(Data().LifetimeChunk.Value(), 56);
    EXPECT_FALSE(world.HaveProgressedInCurrentSession.Value());

    world.IncreaseChunk();
    EXPECT_EQ(world.CurrentChunk(), (ChunkStruct{57, false}));
    EXPECT_EQ(Data().LifetimeChunk.Value(), 57);
    EXPECT_TRUE(world.HaveProgressedInCurrentSession.Value());

    // PrestigePost is sent first to show that the reset hangs on PrestigeInit alone and not on
    // just any phase. The lifetime chunk keeps its 57 through both.
    phases.OnNext(PrestigeOrder::PrestigePost);
    EXPECT_EQ(Data().MainChunk.Value(), 57);
    phases.OnNext(PrestigeOrder::PrestigeInit);
    EXPECT_EQ(Data().MainChunk.Value(), 0);
    EXPECT_TRUE(world.InBaseCamp());
    EXPECT_EQ(Data().LifetimeChunk.Value(), 57);
}

}  // namespace
}  // namespace delve

namespace delve {
namespace {

// The world record's texts and rows for the screens: the biome of the chunk being played, its
// name, and the chunk's place within the biome.
class WorldRunnerTextTest : public WorldRunnerTest {
protected:
    // The product keys are a member and so exist before this body runs. The language is set before
    // the parse, after which the runner can find the names of both biomes.
    WorldRunnerTextTest() {
        StringCache::Instance().Cache("texts",
                                      "Key\tEnglish\nBiome.Name.0\tMeadow\nBiome.Name.1\tQuarry\n");
        Data().Language = "English";
        LocalizationService::Instance().ParseLocalization();
    }
    // Emptying the cache and parsing again removes these texts, so later tests do not see them.
    // The capture takes whatever the parse of an empty cache logs. The product keys are still in
    // place here, since members are destroyed after this body.
    ~WorldRunnerTextTest() override {
        io::LogCapture log;
        StringCache::Instance().Clear();
        LocalizationService::Instance().ParseLocalization();
    }

    // The texts are read through the product's keys.
    testing::ScopedProduct product;
};

// The main row follows the main chunk even during a bonus chunk, while the current row, name and
// progress follow the chunk being played. With main 40 and bonus 3 the main row starts at 10, but
// the current row starts at 0, the name is "Meadow" and the progress 3 + 1 = 4.
TEST_F(WorldRunnerTextTest, TheBiomeTextsAndRowsFollowTheChunkBeingPlayed) {
    struct Case {
        int main, bonus;
        int mainRowChunk, currentRowChunk;
        const char* name;
        int progress;
    };
    const Case cases[] = {
        {0, -1, 0, 0, "Meadow", 1},
        {19, -1, 10, 10, "Quarry", 10},
        {20, -1, 10, 10, "Quarry", 1},
        {40, 3, 10, 0, "Meadow", 4},
    };
    for (const Case& c : cases) {
        Data().MainChunk.Value(c.main);
        Data().BonusChunk.Value(c.bonus);
        WorldRunner& world = WorldRunner::Construct();
        // Asserted rather than expected, because the rows are dereferenced just below.
        ASSERT_NE(world.MainBiomeConfig.Value(), nullptr);
        ASSERT_NE(world.CurrentBiomeConfig.Value(), nullptr);
        EXPECT_EQ(world.MainBiomeConfig.Value()->Chunk, c.mainRowChunk) << c.main << "/" << c.bonus;
        EXPECT_EQ(world.CurrentBiomeConfig.Value()->Chunk, c.currentRowChunk);
        EXPECT_EQ(world.BiomeName.Value(), c.name);
        EXPECT_EQ(world.CurrentProgressInt.Value(), c.progress);
        EXPECT_EQ(world.ProgressString.Value(), "1/1");
        EXPECT_EQ(&world.MainChunk, &Data().MainChunk) << "the record's own property";
        SingletonManager::ReleaseAll();
        // The release also took the EconomyHelpers that the fixture had built, so the next case
        // needs a new one before its runner is constructed.
        EconomyHelpers::Construct();
    }
}

// The sequences around the world map, on the registry's anchors and the engine's frames.
class WorldRunnerMapTest : public WorldRunnerTest {
protected:
    // The anchors start hidden, so an anchor found visible was switched on by a sequence. Only the
    // second biome names an intro, and its template builds an empty object: enough to be counted
    // as a child, with nothing else to set up.
    WorldRunnerMapTest() {
        engine::GameObject::Create(BindingManager::kObjectName).AddComponent<BindingManager>();
        BindingManager::Construct();
        BindingManager& r = *BindingManager::Instance();
        for (auto [anchor, name] :
             {std::pair{&BindingManager::MapPanel, "MapPanel"},
              std::pair{&BindingManager::MapEntryTransition, "MapEntryTransition"},
              std::pair{&BindingManager::MapExitTransition, "MapExitTransition"},
              std::pair{&BindingManager::LocationTransition, "LocationTransition"},
              std::pair{&BindingManager::ChunkProgressNotification, "ChunkProgressNotification"}}) {
            engine::GameObject& object = engine::GameObject::Create(name);
            object.SetActive(false);
            r.*anchor = object;
        }
        r.LocationIntroParent = engine::GameObject::Create("LocationIntroParent");
        engine::GameObject& list = engine::GameObject::Create("BiomeList");
        BiomeListManager& biomes = list.AddComponent<BiomeListManager>();
        biomes.Biomes.resize(2);
        biomes.Biomes[1].Intro = "Intro/Quarry";
        r.BiomeList = biomes;
        m_engine.Resources().RegisterTemplate("Intro/Quarry", [](engine::GameObject&) {});
        flags = &EnableObjectsRunner::Construct();
    }
    // The singletons are released here although the base destructor does it too, because by then
    // the engine member is already gone. The registry goes after them, so the runners still have
    // their anchors while they are torn down.
    ~WorldRunnerMapTest() override {
        SingletonManager::ReleaseAll();
        BindingManager::Release();
    }
    // Reads the object's own active flag through a pointer to the registry's member, so one helper
    // serves all anchors. The registry must exist and the anchor must be set.
    static bool Shown(engine::Ref<engine::GameObject> BindingManager::*anchor) {
        return (BindingManager::Instance()->*anchor)->activeSelf();
    }
    // Runs 60 frames for a second and cuts fractions off: 0.25 s is 15 frames.
    void Seconds(float s) { m_engine.StepFrames(static_cast<int>(s * 60.0f)); }

    // The registry is bound without a sound registry.
    io::LogCapture capture;
    // Declared after the log capture and so destroyed before it; what the engine logs while
    // shutting down is still captured.
    engine::Engine m_engine;
    EnableObjectsRunner* flags = nullptr;
};

TEST_F(WorldRunnerMapTest, ClosingTheMapPlaysOnceAndPlacesTheIntroOfANewBiome) {
    struct Case {
        int chunk;
        int intros;
    };
    // Arriving at chunk 10 comes from a biome's last chunk; 14 does not.
    const Case cases[] = {{10, 1}, {14, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chunk);
        engine::GameObject& intros = *BindingManager::Instance()->LocationIntroParent;
        // The registry survives the ReleaseAll() at the end of a case, so an intro placed by an
        // earlier case may still be under this parent. The check therefore compares with the count
        // before.
        const int before = intros.childCount();
        Data().MainChunk.Value(c.chunk);
        WorldRunner& world = WorldRunner::Construct();
        int ends = 0;
        // The property hands its current value to a new subscriber, and that is false before the
        // map opens. Skip(1) drops it, so ends counts finished sequences alone.
        world.MapSequence.Where([](bool on) { return !on; })
            .Skip(1)
            .Subscribe([&ends](bool) { ++ends; })
            .AddTo(subscriptions);
        world.GoToMap();
        // Switched off by hand, so that finding it on again after the close proves that the
        // sequence restored it.
        flags->MapCloseButton.Value(false);
        EXPECT_TRUE(world.MapSequence.Value());
        EXPECT_TRUE(Shown(&BindingManager::MapPanel));
        // The close takes longer than 0.25 s and is over by 0.55 s. The second call falls in
        // between; it must neither place another intro nor start the sequence again.
        world.CloseMap();
        Seconds(0.25f);
        world.CloseMap();  // while it closes: ignored
        EXPECT_TRUE(Shown(&BindingManager::MapExitTransition));
        EXPECT_TRUE(Shown(&BindingManager::LocationTransition));
        EXPECT_EQ(intros.childCount(), before + c.intros);
        Seconds(0.3f);
        EXPECT_FALSE(world.MapSequence.Value());
        EXPECT_FALSE(Shown(&BindingManager::MapPanel));
        EXPECT_FALSE(Shown(&BindingManager::MapEntryTransition));
        EXPECT_FALSE(Shown(&BindingManager::MapExitTransition));
        EXPECT_TRUE(flags->MapCloseButton.Value());
        // Waits well past the length of a close, so a second sequence queued by the ignored call
        // would have raised the count by now.
        Seconds(1.0f);
        EXPECT_EQ(ends, 1) << "one close sequence";
        // The map has not been opened again, yet the call plays a full close: what blocks a press
        // is a running sequence, not a closed map.
        world.CloseMap();  // a later press plays it again
        Seconds(0.6f);
        EXPECT_EQ(ends, 2);
        // The callback refers to this iteration's ends, so it is cleared before the variable goes
        // and before the runner is released. The release also frees the flags object, which the
        // next case needs anew.
        subscriptions.Clear();
        SingletonManager::ReleaseAll();
        flags = &EnableObjectsRunner::Construct();
    }
}

// Chunks 12 and 13 lie inside one biome, so no biome change is involved. The notice is bracketed
// in time: absent after 2.9 s, shown by 3.1 s.
TEST_F(WorldRunnerMapTest, TheProgressNoticeShowsAfterTheChunkRisesAndAfterTheMapCloses) {
    Data().MainChunk.Value(12);
    WorldRunner& world = WorldRunner::Construct();
    world.PostInit();
    world.IncreaseChunk();
    Seconds(2.9f);
    EXPECT_FALSE(Shown(&BindingManager::ChunkProgressNotification));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(&BindingManager::ChunkProgressNotification)) << "3 s after the rise";
    // Nothing in this test waits for the notice to hide itself; it is switched off by hand so that
    // the next showing can be told from this one.
    BindingManager::Instance()->ChunkProgressNotification->SetActive(false);

    world.GoToMap();
    world.CloseMap();
    Seconds(0.5f);
    m_engine.Step();
    // The 1.5 s run from the end of the closing sequence, so the test stops here if that has not
    // ended; the times measured below would mean nothing.
    ASSERT_FALSE(world.MapSequence.Value());
    Seconds(1.4f);
    EXPECT_FALSE(Shown(&BindingManager::ChunkProgressNotification));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(&BindingManager::ChunkProgressNotification)) << "1.5 s after the map";
    BindingManager::Instance()->ChunkProgressNotification->SetActive(false);

    // A fall of the chunk (a prestige) shows nothing.
    world.ResetWorld();
    // Four seconds exceed both delays, 3 s after a rise and 1.5 s after the map, so a notice
    // wrongly scheduled by the reset would have appeared.
    Seconds(4.0f);
    EXPECT_FALSE(Shown(&BindingManager::ChunkProgressNotification));
}

}  // namespace
}  // namespace delve
