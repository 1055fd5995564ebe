/*
 * Wires the game's start-up together before a scene runs: cross-layer links first, then the
 * per-scene hooks, then the clean-up each kind of scene needs, and last the scenes themselves. The
 * hooks are plain function pointers stored under a scene's name, so the installers run later, when
 * the scene flow reaches the matching phase. A null entry marks a phase in which that scene has no
 * installer work.
 */
#include "game/installers/SceneInstallers.h"

#include "core/registries/ARBindingManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/GamblingBindingManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneKind.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneNames.h"
#include "world/editor/ARInstaller.h"
#include "game/installers/GamblingInstaller.h"
#include "game/installers/MainInstaller.h"
#include "game/startup/InitializationManager.h"
#include "game/startup/LayerLinks.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "scenes/Scenes.h"
#include "sound/AudioBindingManager.h"

namespace delve {

void SceneInstallers::Register() {
    // The links come first so that the rules can already reach the screens and the clock when the
    // first hook fires.
    LayerLinks::Connect();
    SceneInstallerHooks::Set(SceneNames::kMain, {.LoaderCreated = &MainInstaller::DoAwake,
                                                 .LoaderStarted = &MainInstaller::DoStart,
                                                 .SceneStarted = &MainInstaller::DoSceneStarted});
    SceneInstallerHooks::Set(SceneNames::kTimeMachine,
                             {.LoaderCreated = &GamblingInstaller::DoAwake,
                              .LoaderStarted = &GamblingInstaller::DoStart,
                              .SceneStarted = nullptr});
    // Both editor scenes share one installer, which has work only when the loader is created.
    for (const char* editor : {SceneNames::kAR, SceneNames::kLevelEditor}) {
        SceneInstallerHooks::Set(editor, {.LoaderCreated = &ARInstaller::EnsureInScene,
                                          .LoaderStarted = nullptr,
                                          .SceneStarted = nullptr});
    }
    // The scene switch releases every runner first; these are what each kind adds.
    SceneLoadHelper::AddReleaseStep(SceneKind::Main, [] {
        // Reverse of the order in which DoAwake binds them: the sound registry is bound first and
        // goes last.
        BindingManager::Release();
        AudioBindingManager::Release();
    });
    SceneLoadHelper::AddReleaseStep(SceneKind::Gamble, &GamblingBindingManager::Release);
    SceneLoadHelper::AddReleaseStep(SceneKind::Editor, &ARBindingManager::Release);
}

void SceneInstallers::RegisterScenes(engine::SceneManager& scenes) {
    Register();
    // The slider is assigned right after the component is added, so it is in place when Start
    // shows the first progress value.
    scenes::RegisterAll(scenes, {.StartUp = [](engine::GameObject& manager, ui::Slider& progress) {
                             manager.AddComponent<InitializationManager>().ProgressSlider =
                                 progress;
                         }});
}

}  // namespace delve
