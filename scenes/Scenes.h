#pragma once
// The six scenes of the game, registered by name with the scene manager: "Initialize" (start-up),
// "Main" (the game), "TimeMachine" (the gamble mini-game), "AR" and "LevelEditor" (the block level
// editor) and "Empty" (passed through on every switch). Their object trees are filled in by the
// scene builders as the features that live in them arrive; each but "Empty" holds a SceneLoader.

#include <functional>

#include "core/sceneflow/SceneNames.h"

namespace delve::engine {
class GameObject;
class SceneManager;
}  // namespace delve::engine

namespace delve::ui {
class Slider;
}

namespace delve::scenes {

inline constexpr const char* kInitialize = SceneNames::kInitialize;
inline constexpr const char* kMain = SceneNames::kMain;
inline constexpr const char* kTimeMachine = SceneNames::kTimeMachine;
inline constexpr const char* kAR = SceneNames::kAR;
inline constexpr const char* kLevelEditor = SceneNames::kLevelEditor;
inline constexpr const char* kEmpty = SceneNames::kEmpty;

// What the composition puts into the scenes' object trees: the start-up component, on the start-up
// scene's manager object, with that scene's progress bar. The scene installers connect to the
// scene flow on their own (before the scenes are registered).
struct SceneComponents {
    std::function<void(engine::GameObject& manager, ui::Slider& progress)> StartUp;
};

void RegisterAll(engine::SceneManager& scenes, SceneComponents components = {});

}  // namespace delve::scenes
