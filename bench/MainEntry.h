#pragma once
// "Main" entered the way the start-up ends, for the benchmarks of the main scene: the game's
// scenes registered, "Initialize" holding its loader only (so the start-up sequence itself stays
// out of the figures), then "Main" loaded in the background.

#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/AsyncOperation.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "scenes/Scenes.h"

namespace delve::bench {

// True when "Main" is the active scene after at most 20 frames of loading.
inline bool EnterMain(engine::Engine& engine) {
    scenes::RegisterAll(engine.Scenes());
    engine.Scenes().Register("Initialize", [](engine::Scene&) {
        engine::GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    });
    engine.Scenes().LoadScene("Initialize");
    engine.Step();
    engine::AsyncOperation load = engine.Scenes().LoadSceneAsync("Main");
    for (int frame = 0; frame < 20 && !load.isDone(); ++frame) engine.Step();
    return load.isDone() && engine.Scenes().activeSceneName() == "Main";
}

}  // namespace delve::bench
