#include "scenes/Scenes.h"

#include <utility>

#include "core/clock/FrameRateCounter.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "scenes/editor/EditorScene.h"
#include "scenes/gamble/GambleScene.h"
#include "scenes/initialize/InitializeScene.h"
#include "scenes/main/MainScene.h"

namespace delve::scenes {
namespace {

// Every scene but "Empty" holds one loader: the owner of the scene's lifetime.
void AddSceneLoader() {
    engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
}

// The scenes whose ambient occlusion reads the measured frame rate hold a counter.
void AddFrameRateCounter() {
    engine::GameObject::Create("FrameRateCounter").AddComponent<FrameRateCounter>();
}

}  // namespace

void RegisterAll(engine::SceneManager& scenes, SceneComponents components) {
    // Each builder makes its scene's objects; they hold only their loader (and the frame-rate
    // counter) until their features are built.
    scenes.Register(kInitialize, [startUp = std::move(components.StartUp)](engine::Scene& scene) {
        AddSceneLoader();
        BuildInitializeScene(scene, startUp);
    });
    scenes.Register(kMain, [](engine::Scene& scene) {
        AddSceneLoader();
        AddFrameRateCounter();
        BuildMainScene(scene);
    });
    scenes.Register(kTimeMachine, [](engine::Scene& scene) {
        AddSceneLoader();
        BuildGambleScene(scene);
    });
    // The editors' world and registry come before the loader; their installer and controls after
    // it.
    scenes.Register(kAR, [](engine::Scene& scene) {
        BuildEditorWorld(scene, EditorKind::AR);
        AddSceneLoader();
        AddFrameRateCounter();
        BuildEditorControls(EditorKind::AR);
    });
    scenes.Register(kLevelEditor, [](engine::Scene& scene) {
        BuildEditorWorld(scene, EditorKind::Simple);
        AddSceneLoader();
        AddFrameRateCounter();
        BuildEditorControls(EditorKind::Simple);
    });
    // Nothing lives in the transition scene.
    scenes.Register(kEmpty, [](engine::Scene&) {});
}

}  // namespace delve::scenes
