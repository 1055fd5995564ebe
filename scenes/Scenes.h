#pragma once
// The six scenes of the game, registered by name with the scene manager: "Initialize" (start-up),
// "Main" (the game), "TimeMachine" (the gamble mini-game), "AR" and "LevelEditor" (the block level
// editor) and "Empty" (passed through on every switch). Their object trees are filled in by the
// scene builders as the features that live in them arrive.

namespace delve::engine {
class SceneManager;
}

namespace delve::scenes {

inline constexpr const char* kInitialize = "Initialize";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kTimeMachine = "TimeMachine";
inline constexpr const char* kAR = "AR";
inline constexpr const char* kLevelEditor = "LevelEditor";
inline constexpr const char* kEmpty = "Empty";

void RegisterAll(engine::SceneManager& scenes);

}  // namespace delve::scenes
