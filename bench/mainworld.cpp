// One frame of "Main" with a chunk on the playfield, as a player meets it: at chunk 1 of a new
// game (the first hand-made chunk), and at chunk 200 with every hero at level 100, over the
// shipped tables: the companions unlocked by chunk 200 are out, each with its figure's clips.
// Nothing touches the screen; the frames run the chunk, the heroes' rows, the skill cards and
// the sound as they stand. A few frames settle first so that the camera has arrived and the
// spawn effects are over.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/MainEntry.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "economy/heroes/HeroStateFactory.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/heroes/HeroUnlockRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "scenes/PlatformLinks.h"
#include "scenes/Scenes.h"
#include "scenes/world/ChunkTemplates.h"
#include "state/record/HeroState.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/CreatureCollectionRunner.h"

namespace {

using namespace delve;

std::string ShippedLayout(int chunk) {
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/chunks/Chunk" +
                     std::to_string(chunk) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "Main" over the shipped tables, entered from "Initialize" by a background load, with the
// record standing at `chunk` and, when `allHeroes`, every hero of the table at level 100.
class MainWorld {
public:
    MainWorld(int chunk, bool allHeroes) {
        m_previousSink = io::Log::SetSink([](io::LogLevel, std::string_view) {});
        bench::ResetSceneFlow();
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        PlayerData& data = PlayerData::Instance();
        NewGame::Fill(data, 0);
        data.MainChunk.Value(chunk);
        data.LifetimeChunk.Value(chunk);
        if (allHeroes) {
            for (int hero = 0; hero < HeroTeamRunner::NumHeroes(); ++hero) {
                HeroState& state = HeroStateFactory::GetOrCreateHeroState(hero);
                state.Level.Value(100);
                state.LifetimeLevel.Value(100);
            }
        }
        for (int c = scenes::kFirstHandmadeChunk; c <= scenes::kLastHandmadeChunk; ++c)
            engine.Resources().RegisterText(scenes::ChunkLayoutPath(c), ShippedLayout(c));
        bench::RegisterCreatureClips(engine);
        if (!bench::EnterMain(engine)) {
            m_error = "\"Main\" did not load";
            return;
        }
        engine.StepFrames(2);
        // The rules unlock a companion at its chunk: those of the chunk must all be out.
        const CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
        const HeroUnlockRunner* unlocks = HeroUnlockRunner::Instance();
        if (creatures == nullptr || unlocks == nullptr ||
            creatures->Count() < unlocks->NumUnlockedHeroes.Value()) {
            m_error = "the companions are missing";
            return;
        }
        m_companions = creatures->Count();
        ChunkRunner* chunks = ChunkRunner::Instance();
        if (chunks == nullptr) {
            m_error = "\"Main\" has no chunk hub";
            return;
        }
        engine.StepFrames(240);
        if (chunks->Blocks().empty()) m_error = "no chunk on the playfield";
        m_blocks = static_cast<int>(chunks->Blocks().size());
    }
    ~MainWorld() {
        io::Log::SetSink(m_previousSink);
        bench::ResetSceneFlow();
    }
    MainWorld(const MainWorld&) = delete;
    MainWorld& operator=(const MainWorld&) = delete;

    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] int blocks() const { return m_blocks; }
    [[nodiscard]] int companions() const { return m_companions; }

    engine::Engine engine;
    audio::AudioSystem audio{engine};
    scenes::PlatformLinks links;

private:
    io::Log::Sink m_previousSink;
    std::string m_error;
    int m_blocks = 0;
    int m_companions = 0;
};

void Frames(benchmark::State& state, int chunk, bool allHeroes) {
    MainWorld world(chunk, allHeroes);
    if (!world.error().empty()) {
        state.SkipWithError(world.error().c_str());
        return;
    }
    for (auto _ : state) world.engine.Step();
    state.counters["blocks"] = world.blocks();
    state.counters["creatures"] = world.companions();
}

void BM_MainFrameAtChunk1(benchmark::State& state) {
    Frames(state, 1, false);
}
BENCHMARK(BM_MainFrameAtChunk1)->Unit(benchmark::kMicrosecond);

void BM_MainFrameAtChunk200WithEveryCompanion(benchmark::State& state) {
    Frames(state, 200, true);
}
BENCHMARK(BM_MainFrameAtChunk200WithEveryCompanion)->Unit(benchmark::kMicrosecond);

}  // namespace
