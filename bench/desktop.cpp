// One frame of the desktop window drawn with SDL's software renderer at 1280 x 720: a screen of
// panels, buttons, a scroll list and counters whose texts change every frame, as the heads-up
// display's do; and a corridor of blocks seen through a perspective camera, ten by sixteen
// columns three blocks high; and a whole frame of the game at chunk 1, its logic and its
// drawing, with a chunk laid out from the tables. Runs off screen when there is no display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/io/Log.h"
#include "scenes/PlatformLinks.h"
#include "state/record/PlayerData.h"
#include "world/chunks/ChunkRunner.h"
#include "world/creatures/CreatureCollectionRunner.h"

#include "platform/desktop/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "platform/ui/layout/RectTransform.h"

namespace {

using namespace delve;

ui::RectTransform& Element(const std::string& name, engine::GameObject& parent, float x, float y,
                           float w, float h) {
    ui::RectTransform& rt = ui::RectTransform::Create(name, &parent);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({w, h});
    rt.SetAnchoredPosition({x, y});
    return rt;
}

ui::Text& Label(engine::GameObject& parent, const std::string& text, int size) {
    ui::RectTransform& rt = ui::RectTransform::Create("Label", &parent);
    rt.StretchToParent();
    auto& t = rt.gameObject().AddComponent<ui::Text>(text);
    t.SetFontSize(size);
    t.SetRaycastTarget(false);
    return t;
}

// A hidden window on the software renderer, without sound; none (and the benchmark skipped with
// the reason) when it cannot be opened.
std::unique_ptr<desktop::Desktop> OpenOffScreen(benchmark::State& state) {
    desktop::DesktopOptions options;
    options.window.hidden = true;
    options.window.software = true;
    options.window.requireDisplay = false;
    options.audio = false;
    std::string error;
    auto desk = desktop::Desktop::Open(options, error);
    if (!desk) state.SkipWithError(error.c_str());
    return desk;
}

// What every frame costs before anything is drawn: clearing and showing the window.
void BM_DesktopEmptyFrame(benchmark::State& state) {
    engine::Engine engine;
    auto desk = OpenOffScreen(state);
    if (!desk) return;
    engine.Step();
    for (auto _ : state) {
        desk->Draw();
        desk->Present();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DesktopEmptyFrame)->Unit(benchmark::kMillisecond);

void BM_DesktopInterfaceFrame(benchmark::State& state) {
    engine::Engine engine;
    auto desk = OpenOffScreen(state);
    if (!desk) return;
    engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<ui::Canvas>();
    canvas.AddComponent<ui::CanvasScaler>();
    // The counter bar.
    engine::GameObject& bar = Element("Bar", canvas, 0, 1810, 1080, 110).gameObject();
    bar.AddComponent<ui::Image>().SetColor({0.1f, 0.1f, 0.15f, 0.8f});
    std::vector<ui::Text*> counters;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& slot =
            Element("Counter", bar, 20.0f + i * 260.0f, 10, 240, 90).gameObject();
        Element("Icon", slot, 0, 5, 80, 80).gameObject().AddComponent<ui::Image>();
        counters.push_back(&Label(Element("Value", slot, 90, 0, 150, 90).gameObject(), "0", 48));
    }
    // A list of twelve rows with an upgrade button each, in a scroll view.
    engine::GameObject& view = Element("List", canvas, 40, 200, 1000, 900).gameObject();
    view.AddComponent<ui::Image>().SetColor({0.2f, 0.2f, 0.25f, 1.0f});
    auto& scroll = view.AddComponent<ui::ScrollRect>();
    ui::RectTransform& content = Element("Content", view, 0, -300, 1000, 1200);
    scroll.content = &content;
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& row =
            Element("Row", content.gameObject(), 10, 10.0f + i * 100.0f, 980, 90).gameObject();
        row.AddComponent<ui::Image>().SetColor({0.3f, 0.3f, 0.35f, 1.0f});
        Label(row, "Hero " + std::to_string(i) + "   level " + std::to_string(i * 7), 36);
        engine::GameObject& button = Element("Upgrade", row, 760, 10, 200, 70).gameObject();
        button.AddComponent<ui::Image>().SetColor({0.2f, 0.7f, 0.3f, 1.0f});
        button.AddComponent<ui::Button>();
        Label(button, "Upgrade", 30);
    }
    engine.Step();
    long long coins = 0;
    for (auto _ : state) {
        coins += 137;
        for (ui::Text* t : counters) t->SetText(std::to_string(coins));
        desk->Draw();
        desk->Present();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["graphics"] = static_cast<double>(desk->interfacePainter().drawnCount());
}
BENCHMARK(BM_DesktopInterfaceFrame)->Unit(benchmark::kMillisecond);

void BM_DesktopWorldFrame(benchmark::State& state) {
    engine::Engine engine;
    auto desk = OpenOffScreen(state);
    if (!desk) return;
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.transform().SetPosition({4.5f, 9.0f, -9.0f});
    eye.transform().SetRotation(engine::Quaternion::Euler(40.0f, 0.0f, 0.0f));
    eye.AddComponent<engine::Camera>();
    const auto cube = engine::Mesh::CreateBox({0.95f, 0.95f, 0.95f});
    const engine::Color palette[] = {
        {0.4f, 0.7f, 0.3f}, {0.5f, 0.35f, 0.2f}, {0.55f, 0.55f, 0.6f}, {0.9f, 0.75f, 0.2f}};
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const auto& c : palette)
        materials.push_back(std::make_shared<engine::Material>("Block", c));
    int n = 0;
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 16; ++z) {
            for (int y = 0; y < 3; ++y, ++n) {
                engine::GameObject& block = engine::GameObject::Create("Block");
                block.transform().SetPosition(
                    {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
                block.AddComponent<engine::MeshFilter>(cube);
                block.AddComponent<engine::MeshRenderer>(
                    materials[static_cast<std::size_t>(n) % 4]);
            }
        }
    }
    engine.Step();
    for (auto _ : state) {
        desk->Draw();
        desk->Present();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["triangles"] = static_cast<double>(desk->worldPainter().trianglesDrawn());
}
BENCHMARK(BM_DesktopWorldFrame)->Unit(benchmark::kMillisecond);

// The game at chunk 1 as a person sees it in the window at 1280 x 720: started up from a new
// game in a scratch data folder, out of the camp, the camera arrived; the chunk is one laid out
// from the tables (as after a first prestige), not the small hand-made tutorial one. With
// `companions`, every hero is found first, so every companion comes out into the corridor.
// `frame` is called once per iteration.
void GameAtChunk1(benchmark::State& state, bool companions,
                  void (*frame)(engine::Engine&, desktop::Desktop&)) {
    namespace fs = std::filesystem;
    const io::Log::Sink previousSink = io::Log::SetSink([](io::LogLevel, std::string_view) {});
    char scratch[] = "/tmp/delve-bench-XXXXXX";
    if (mkdtemp(scratch) == nullptr) {
        state.SkipWithError("no scratch folder");
        return;
    }
    app::Options options;
    options.dataFolder = scratch;
    options.resourceFolder =
        (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string();
    options.seed = 1;
    {
        engine::Engine engine;
        app::PlatformStandIns standIns;
        const scenes::PlatformLinks links;
        desktop::DesktopOptions windowOptions;
        windowOptions.window.width = 1280;
        windowOptions.window.height = 720;
        windowOptions.window.hidden = true;
        windowOptions.window.software = true;
        windowOptions.window.requireDisplay = false;
        windowOptions.audio = false;
        std::string error;
        auto desk = desktop::Desktop::Open(windowOptions, error);
        std::ostringstream quiet;
        if (!desk) {
            state.SkipWithError(error.c_str());
        } else if (!app::PrepareGame(options, engine, standIns, quiet)) {
            state.SkipWithError("the content is not built");
        } else {
            engine.Scenes().LoadScene(options.scene);
            ChunkRunner* chunks = nullptr;
            for (int f = 0; f < 600 && chunks == nullptr; ++f) {
                engine.Step(1.0 / 60.0);
                app::AnswerDialogs(standIns.dialogs, false, quiet);
                if (engine.Scenes().activeSceneName() == "Main") chunks = ChunkRunner::Instance();
            }
            HeroTeamRunner* team = HeroTeamRunner::Instance();
            if (chunks == nullptr || team == nullptr) {
                state.SkipWithError("\"Main\" did not start");
            } else {
                engine.StepFrames(60);
                PlayerData::Instance().LifetimePrestiges.Value(1);
                if (companions) {
                    CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
                    for (int h = 1; h < HeroTeamRunner::NumHeroes(); ++h) {
                        team->GetOrCreateHeroRunner(h)->Level.Value(1);
                        if (creatures != nullptr) creatures->GetOrCreateCreature(h);
                    }
                }
                chunks->StartAdventure();
                engine.StepFrames(120);  // the camera's move, the companions' entry
                state.counters["blocks"] = static_cast<double>(chunks->Blocks().size());
                for (auto _ : state) frame(engine, *desk);
                state.SetItemsProcessed(state.iterations());
                state.counters["triangles"] =
                    static_cast<double>(desk->worldPainter().trianglesDrawn());
                state.counters["chunk"] = PlayerData::Instance().MainChunk.Value();
                state.counters["figures"] =
                    static_cast<double>(desk->worldPainter().figuresFound());
            }
        }
    }
    io::Log::SetSink(previousSink);
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
}

// One whole frame: the logic step, the world and the interface drawn and shown.
void BM_DesktopGameFrameAtChunk1(benchmark::State& state) {
    GameAtChunk1(state, false, [](engine::Engine& engine, desktop::Desktop& desk) {
        engine.Step(1.0 / 60.0);
        desk.Draw();
        desk.Present();
    });
}
BENCHMARK(BM_DesktopGameFrameAtChunk1)->Unit(benchmark::kMillisecond);

// One frame drawn with every companion out on the full chunk, the scene held still so that the
// chunk stays full: the world (blocks, scenery, figures) and the interface drawn and shown.
void BM_DesktopDrawAtChunk1WithEveryCompanion(benchmark::State& state) {
    GameAtChunk1(state, true, [](engine::Engine&, desktop::Desktop& desk) {
        desk.Draw();
        desk.Present();
    });
}
BENCHMARK(BM_DesktopDrawAtChunk1WithEveryCompanion)->Unit(benchmark::kMillisecond);

}  // namespace
