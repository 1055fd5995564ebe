#pragma once
// "Main" entered the way the start-up ends, for the benchmarks of the main scene: the game's
// scenes registered with their installers (so "Main" builds its runners), "Initialize" holding
// its loader only (so the start-up sequence itself stays out of the figures), then "Main" loaded
// in the background.

#include <fstream>
#include <sstream>
#include <string>

#include "core/lifetimes/SingletonManager.h"
#include "core/sceneflow/SceneInstallerHooks.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "core/sceneflow/SceneLoader.h"
#include "game/installers/SceneInstallers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "scenes/Scenes.h"
#include "scenes/creatures/CreatureTemplates.h"
#include "services/ads/AdService.h"
#include "services/ads/providers/FlooredProvidersFactory.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigTextSource.h"

namespace delve::bench {

// A process's scene flow as it was before any scene: no runners, loaders, installers' hooks or
// release steps.
inline void ResetSceneFlow() {
    SingletonManager::ReleaseAll();
    SceneLoader::ResetProcessStateForTests();
    SceneInstallerHooks::Clear();
    SceneLoadHelper::ClearReleaseSteps();
}

// The rewarded-ad mediation as the start-up builds it, over the shipped ad tables and the
// built-in network stand-ins (which fill every request and finish every ad): the scene's
// preloading and Corvane's readiness poll run in every frame measured. Its saves go nowhere.
inline void StartAds() {
    Economies::Instance().LoadAdTables(
        ConfigTextSources::FromFolder(std::string(DELVE_SOURCE_DIR) + "/content/config"));
    AdService::SetSaveRequest([](const std::string&) {});
    FlooredProvidersFactory::Instance().Init();
    AdService::Instance().Init();
}

// True when "Main" is the active scene after at most 20 frames of loading.
inline bool EnterMain(engine::Engine& engine) {
    StartAds();
    SceneInstallers::RegisterScenes(engine.Scenes());
    engine.Scenes().Register("Initialize", [](engine::Scene&) {
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    });
    engine.Scenes().LoadScene("Initialize");
    engine.Step();
    engine::AsyncOperation load = engine.Scenes().LoadSceneAsync("Main");
    for (int frame = 0; frame < 20 && !load.isDone(); ++frame) engine.Step();
    return load.isDone() && engine.Scenes().activeSceneName() == "Main";
}

// Registers the shipped clip tables of the heroes' figures (the build packs them with the other
// content; a benchmark reads them from the source tree), so that every found hero's creature
// is made and animated as in the game.
inline void RegisterCreatureClips(engine::Engine& engine) {
    for (int hero = 0;; ++hero) {
        std::ifstream in(std::string(DELVE_SOURCE_DIR) + "/content/creatures/Creature" +
                         std::to_string(hero) + ".json");
        if (!in) break;
        std::stringstream text;
        text << in.rdbuf();
        engine.Resources().RegisterText(scenes::CreatureClipPath(hero), text.str());
    }
}

}  // namespace delve::bench
