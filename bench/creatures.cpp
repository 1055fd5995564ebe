// One frame of "Main" in the corridor with every companion of the shipped table out (35) and the
// main hero: the companions find blocks, walk, swing and shoot, hits go to the blocks one per
// frame, broken blocks shake the scenery. Measured on a chunk kept full (no block breaks, so
// every frame is walking and hitting) and on chunks that the companions clear one after another
// (splits, new chunks, re-entries after each camera move).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MainEntry.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/Engine.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "scenes/Scenes.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "world/blocks/BlockController.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/CreatureCollectionRunner.h"

namespace {

using namespace delve;

// Past the unlock of the last companion.
constexpr int kChunk = 950;
constexpr int kTeamLevel = 600;

class CorridorScene {
public:
    CorridorScene() {
        m_previousSink = io::Log::SetSink([](io::LogLevel, std::string_view) {});
        bench::ResetSceneFlow();
        Economies::Instance().LoadConfigs(
            ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
        NewGame::Fill(PlayerData::Instance(), 0);
        PlayerData::Instance().MainChunk.Value(kChunk);
        bench::RegisterCreatureClips(engine);
        if (!bench::EnterMain(engine)) {
            m_error = "\"Main\" did not load";
            return;
        }
        engine.StepFrames(2);
        const CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
        if (creatures == nullptr || creatures->Count() < 36) m_error = "the companions are missing";
    }
    ~CorridorScene() {
        io::Log::SetSink(m_previousSink);
        bench::ResetSceneFlow();
    }
    CorridorScene(const CorridorScene&) = delete;
    CorridorScene& operator=(const CorridorScene&) = delete;

    [[nodiscard]] const std::string& error() const { return m_error; }

    engine::Engine engine;

private:
    io::Log::Sink m_previousSink;
    std::string m_error;
};

void BM_Main35CompanionsOnAFullChunk(benchmark::State& state) {
    CorridorScene scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    // The blocks of chunk 950 outlast the hits of a fresh team by far: the chunk stays full.
    scene.engine.StepFrames(180);  // the entry, then everyone at work
    for (auto _ : state) scene.engine.Step();
    // Every hit a block survives squashes it: running squashes show that hits land.
    int squashes = 0;
    for (int frame = 0; frame < 60 && squashes == 0; ++frame) {
        scene.engine.Step();
        squashes = engine::Tweens::ActiveCount();
    }
    if (squashes == 0) state.SkipWithError("the companions hit nothing");
    state.counters["blocks"] = static_cast<double>(ChunkRunner::Instance()->Blocks().size());
}
BENCHMARK(BM_Main35CompanionsOnAFullChunk)->Unit(benchmark::kMicrosecond);

void BM_Main35CompanionsClearingChunks(benchmark::State& state) {
    CorridorScene scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    // A team levelled far enough to clear a chunk in a few seconds.
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    for (int h = 1; h < HeroTeamRunner::NumHeroes(); ++h)
        team->GetOrCreateHeroRunner(h)->Level.Value(kTeamLevel);
    const int first = PlayerData::Instance().MainChunk.Value();
    for (auto _ : state) scene.engine.Step();
    state.counters["chunks"] = PlayerData::Instance().MainChunk.Value() - first;
}
BENCHMARK(BM_Main35CompanionsClearingChunks)->Unit(benchmark::kMicrosecond);

}  // namespace
