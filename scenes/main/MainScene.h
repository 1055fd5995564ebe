#pragma once
// The object tree of the scene "Main", as a scene editor would have laid it out: the sound tree
// ("Audio"), the registry object "BindingManager" with an object for every anchor it names, the
// cameras, the world containers, the interface canvas with the event system, and the heads-up
// display bound to the player record (coins, gems, keys and the main chunk). The scene's loader
// is made before this (it must be the first object, so that its installer runs first).

#include "platform/engine/math/Vector3.h"

namespace delve::engine {
class Scene;
}

namespace delve::scenes {

// Where the main camera stands on its rig, and the point of the rig's chunk it looks at: above
// and behind the chunk, looking down at its middle, near enough that a block is a finger wide.
inline constexpr engine::Vector3 kCameraOffset{0.0f, 22.0f, -13.0f};
inline constexpr engine::Vector3 kCameraAim{0.0f, 0.0f, -1.0f};

inline constexpr const char* kFloatingTextTemplate = "UI/Texts/FloatingText";

void BuildMainScene(engine::Scene& scene);

}  // namespace delve::scenes
