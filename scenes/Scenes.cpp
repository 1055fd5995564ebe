#include "scenes/Scenes.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace delve::scenes {

void RegisterAll(engine::SceneManager& scenes) {
    // Each builder makes its scene's objects; they are empty until their features are built.
    scenes.Register(kInitialize, [](engine::Scene&) {});
    scenes.Register(kMain, [](engine::Scene&) {});
    scenes.Register(kTimeMachine, [](engine::Scene&) {});
    scenes.Register(kAR, [](engine::Scene&) {});
    scenes.Register(kLevelEditor, [](engine::Scene&) {});
    // Nothing lives in the transition scene.
    scenes.Register(kEmpty, [](engine::Scene&) {});
}

}  // namespace delve::scenes
