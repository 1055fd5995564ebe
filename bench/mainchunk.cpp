// One frame of "Main" with a full generated chunk on the playfield and nobody tapping: the
// scene's runners, the blocks, the scenery strips and the interface, over the shipped tables.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench/MainEntry.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "scenes/Scenes.h"
#include "scenes/world/BiomeTemplates.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "world/chunks/ChunkRunner.h"

namespace {

using namespace delve;

constexpr int kChunk = 120;

// A file that cannot be opened gives an empty string, not an error.
std::string Shipped(const std::string& path) {
    std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tables, the record and the log sink are shared by the whole process. They are set before the
// scene is entered, and the tables and the sink are put back at the end for the benchmarks that
// follow.
void BM_MainFrameWithAFullChunk(benchmark::State& state) {
    const io::Log::Sink previous = io::Log::SetSink([](io::LogLevel, std::string_view) {});
    bench::ResetSceneFlow();
    Economies::Instance().LoadConfigs(
        ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
    NewGame::Fill(PlayerData::Instance(), 0);
    PlayerData::Instance().MainChunk.Value(kChunk);
    PlayerData::Instance().LifetimeChunk.Value(kChunk);
    {
        engine::Engine engine;
        audio::AudioSystem audio{engine};
        // Registered before EnterMain, so that the text is there when the scene loads.
        engine.Resources().RegisterText(scenes::kBiomeLooksPath, Shipped("biomes/biomes.json"));
        const bool entered = bench::EnterMain(engine);
        engine.StepFrames(200);  // the installer, the layout, the camera settling
        const ChunkRunner* chunks = ChunkRunner::Instance();
        // A failed entry, a missing runner or an empty playfield skips the measurement but still
        // falls through to the clean-up below.
        if (!entered || chunks == nullptr || chunks->Blocks().empty()) {
            state.SkipWithError("\"Main\" has no chunk on its playfield");
        } else {
            for (auto _ : state) engine.Step();
            // Counted after the timed frames, so it shows the blocks standing at the end.
            state.counters["blocks"] = static_cast<double>(chunks->Blocks().size());
        }
        // Runs while the engine still exists; the closing brace then destroys the audio system and
        // the engine, and the tables they ran over are cleared only after that.
        bench::ResetSceneFlow();
    }
    Economies::Instance().Clear();
    io::Log::SetSink(previous);
}
BENCHMARK(BM_MainFrameWithAFullChunk)->Unit(benchmark::kMicrosecond);

}  // namespace
