// One frame of "Main" as a player meets it after the start-up, before any world exists: the
// scene's runners, its heads-up display and screens, the sound bank's players and groups, the
// audio backend. Measured idle (nothing changes between frames), and with a list of 200 rows of
// which one changes its height in every frame, so that its layout has to be redone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "scenes/Scenes.h"

namespace {

using namespace delve;

// "Main" entered the way the start-up ends: from "Initialize" (which holds its loader only, so
// the start-up sequence itself stays out of the figures) by a background load.
class MainScene {
public:
    MainScene() {
        m_previousSink = io::Log::SetSink([](io::LogLevel, std::string_view) {});
        bench::ResetSceneFlow();
        if (!bench::EnterMain(engine)) {
            m_error = "\"Main\" did not load";
        }
        // The installer's start, the scene-started frame, then a few frames to settle.
        engine.StepFrames(10);
    }
    ~MainScene() {
        io::Log::SetSink(m_previousSink);
        bench::ResetSceneFlow();
    }
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    [[nodiscard]] const std::string& error() const { return m_error; }

    engine::Engine engine;
    audio::AudioSystem audio{engine};

private:
    io::Log::Sink m_previousSink;
    std::string m_error;
};

void BM_MainIdleFrame(benchmark::State& state) {
    MainScene scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    for (auto _ : state) scene.engine.Step();
}
BENCHMARK(BM_MainIdleFrame)->Unit(benchmark::kMicrosecond);

constexpr int kRows = 200;

void BM_MainFrameWith200WidgetsOneChanging(benchmark::State& state) {
    MainScene scene;
    if (!scene.error().empty()) {
        state.SkipWithError(scene.error().c_str());
        return;
    }
    engine::GameObject* screens = scene.engine.FindObject("Canvas/Screens");
    if (screens == nullptr) {
        state.SkipWithError("\"Main\" has no Canvas/Screens");
        return;
    }
    // A list of rows as a shop or a hero list has them: a row with a picture and a label.
    ui::RectTransform& list = ui::RectTransform::Create("List", screens);
    list.StretchToParent();
    auto& layout = list.gameObject().AddComponent<ui::VerticalLayoutGroup>();
    layout.spacing = 4;
    layout.childControlWidth = true;
    layout.childForceExpandWidth = true;
    std::vector<ui::RectTransform*> rows;
    for (int i = 0; i < kRows; ++i) {
        ui::RectTransform& row =
            ui::RectTransform::Create("Row" + std::to_string(i), &list.gameObject());
        row.SetSizeDelta({0, 40});
        row.gameObject().AddComponent<ui::Image>("UI/Row");
        ui::RectTransform& label = ui::RectTransform::Create("Label", &row.gameObject());
        label.StretchToParent();
        label.gameObject().AddComponent<ui::Text>().SetText("Row " + std::to_string(i));
        rows.push_back(&row);
    }
    scene.engine.StepFrames(2);
    int frame = 0;
    for (auto _ : state) {
        ui::RectTransform& row = *rows[static_cast<std::size_t>(frame % kRows)];
        row.SetSizeDelta({0, (frame / kRows) % 2 == 0 ? 48.0f : 40.0f});
        ++frame;
        scene.engine.Step();
    }
    state.counters["widgets"] = kRows;
}
BENCHMARK(BM_MainFrameWith200WidgetsOneChanging)->Unit(benchmark::kMicrosecond);

}  // namespace
