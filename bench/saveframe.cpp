// A frame of "Main" in which the save trigger fires, with the data folder on disk: the save
// request (the record's document, its cipher text, the hand-over to the file writer) and the
// frame, on the game thread; the writer writes on its own thread meanwhile. Beside it the same
// frame without a save. The CPU column is the game thread's time (target: below 1 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/MainEntry.h"
#include "core/config/ProductSettings.h"
#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/app/Application.h"
#include "platform/app/FileWriter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "state/record/NewGame.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"
#include "state/save/SaveLoad.h"
#include "state/time/ServerTimeService.h"

namespace {

using namespace delve;

// "Main" of a new game, its data folder a new folder under the temporary folder (on disk).
class MainOnDisk {
public:
    MainOnDisk() {
        m_previousSink = io::Log::SetSink([](io::LogLevel, std::string_view) {});
        std::string pattern =
            (std::filesystem::temp_directory_path() / "delve-bench-saveframe-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            m_error = "no data folder";
            return;
        }
        m_folder = pattern;
        app::Application::Instance().SetPersistentDataPath(m_folder);
        // The shipped product settings (the cipher key of the save) beside the benchmarks.
        engine.Resources().SetRoot(
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
            "resources");
        ProductSettings::Reload();
        bench::ResetSceneFlow();
        NewGame::Fill(PlayerData::Instance(), ServerTimeService::NowTicks());
        if (!bench::EnterMain(engine)) {
            m_error = "\"Main\" did not load";
            return;
        }
        engine.StepFrames(10);
    }
    ~MainOnDisk() {
        app::FileWriter::Instance().Flush();
        io::Log::SetSink(m_previousSink);
        bench::ResetSceneFlow();
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    MainOnDisk(const MainOnDisk&) = delete;
    MainOnDisk& operator=(const MainOnDisk&) = delete;

    [[nodiscard]] const std::string& error() const { return m_error; }

    engine::Engine engine;
    audio::AudioSystem audio{engine};

private:
    io::Log::Sink m_previousSink;
    std::string m_folder;
    std::string m_error;
};

void BM_MainFrameWithASave(benchmark::State& state) {
    MainOnDisk scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    const auto before = app::FileWriter::Instance().Counts();
    for (auto _ : state) {
        MainSaver::Instance().PleaseSave("boss_killed_chunk_12_prestige_3");
        scene.engine.Step();
    }
    app::FileWriter::Instance().Flush();
    const auto after = app::FileWriter::Instance().Counts();
    state.counters["writes"] = static_cast<double>(after.written - before.written);
    state.counters["saves"] = static_cast<double>(after.handedOver - before.handedOver);
    if (const auto& failure = SaveLoad::Instance().WriteFailure()) {
        state.SkipWithError(failure->c_str());
    }
}
BENCHMARK(BM_MainFrameWithASave)->Unit(benchmark::kMicrosecond);

void BM_MainFrameWithoutASave(benchmark::State& state) {
    MainOnDisk scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    for (auto _ : state) scene.engine.Step();
}
BENCHMARK(BM_MainFrameWithoutASave)->Unit(benchmark::kMicrosecond);

}  // namespace
