#pragma once
// The six scenes of the game, registered by name with the scene manager: "Initialize" (start-up),
// "Main" (the game), "TimeMachine" (the gamble mini-game), "AR" and "LevelEditor" (the block level
// editor) and "Empty" (passed through on every switch). Their object trees are filled in by the
// scene builders as the features that live in them arrive; each but "Empty" holds a SceneLoader.

#include "core/sceneflow/SceneNames.h"

namespace delve::engine {
class SceneManager;
}

namespace delve::scenes {

inline constexpr const char* kInitialize = SceneNames::kInitialize;
inline constexpr const char* kMain = SceneNames::kMain;
inline constexpr const char* kTimeMachine = SceneNames::kTimeMachine;
inline constexpr const char* kAR = SceneNames::kAR;
inline constexpr const char* kLevelEditor = SceneNames::kLevelEditor;
inline constexpr const char* kEmpty = SceneNames::kEmpty;

void RegisterAll(engine::SceneManager& scenes);

}  // namespace delve::scenes
