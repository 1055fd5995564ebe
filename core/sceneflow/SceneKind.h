#pragma once
// The kinds of scene whose model a scene change releases: the main game, the block level editors
// ("AR" and "LevelEditor") and the gamble scene. Each kind has its installer's release: every
// registered runner, then that kind's scene registries.

#include <cstdint>

namespace delve {

enum class SceneKind : std::int8_t { Main = 0, Editor = 1, Gamble = 2, NumKinds = 3 };

}  // namespace delve
