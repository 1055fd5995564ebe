#include "scenes/Scenes.h"

#include <utility>

#include "core/clock/FrameRateCounter.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "scenes/editor/EditorScene.h"
#include "scenes/gamble/GambleScene.h"
#include "scenes/initialize/InitializeScene.h"
#include "scenes/main/MainScene.h"
#include "scenes/ui/InterfaceLooks.h"
#include "scenes/ui/PictureTable.h"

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

// A scene's builder between the pictures its screens are drawn with and the check that none of
// its images is left a white box; its buttons dim, not fade, when they cannot be pressed.
engine::SceneManager::Builder WithLooks(engine::SceneManager::Builder build) {
    return [build = std::move(build)](engine::Scene& scene) {
        engine::Resources& resources = engine::Resources::Current();
        RegisterPictures(resources);
        build(scene);
        for (engine::GameObject* root : scene.GetRootObjects()) DimDisabledButtons(*root);
        ReportImagesWithoutLook(resources);
    };
}

}  // namespace

void RegisterAll(engine::SceneManager& scenes, SceneComponents components) {
    // Each builder makes its scene's objects; they hold only their loader (and the frame-rate
    // counter) until their features are built.
    scenes.Register(kInitialize,
                    WithLooks([startUp = std::move(components.StartUp)](engine::Scene& scene) {
                        AddSceneLoader();
                        BuildInitializeScene(scene, startUp);
                    }));
    scenes.Register(kMain, WithLooks([](engine::Scene& scene) {
                        AddSceneLoader();
                        AddFrameRateCounter();
                        BuildMainScene(scene);
                    }));
    scenes.Register(kTimeMachine, WithLooks([](engine::Scene& scene) {
                        AddSceneLoader();
                        BuildGambleScene(scene);
                    }));
    // The editors' world and registry come before the loader; their installer and controls after
    // it.
    scenes.Register(kAR, WithLooks([](engine::Scene& scene) {
                        BuildEditorWorld(scene, EditorKind::AR);
                        AddSceneLoader();
                        AddFrameRateCounter();
                        BuildEditorControls(EditorKind::AR);
                    }));
    scenes.Register(kLevelEditor, WithLooks([](engine::Scene& scene) {
                        BuildEditorWorld(scene, EditorKind::Simple);
                        AddSceneLoader();
                        AddFrameRateCounter();
                        BuildEditorControls(EditorKind::Simple);
                    }));
    // Nothing lives in the transition scene.
    scenes.Register(kEmpty, [](engine::Scene&) {});
}

}  // namespace delve::scenes
