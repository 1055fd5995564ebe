#pragma once
// The explosives of the corridor that the main registry hands out: the TNT skill's block, which
// drops from above the camera and burns its fuse, the explosion it leaves, and the live cube a
// broken TNT block leaves, which burns a short fuse and blasts the blocks around it.

namespace delve {
class BindingManager;
}

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

inline constexpr const char* kTntBlockPath = "Events/TntBlock";
inline constexpr const char* kTntExplosionPath = "Events/TntExplosion";
inline constexpr const char* kTntCubePath = "Blocks/TntCubeLive";
// The skill's fuse, and the cube's fuse and reach.
inline constexpr float kTntFuseSeconds = 2.0f;
inline constexpr float kTntCubeFuseSeconds = 1.5f;
inline constexpr float kTntCubeReach = 2.0f;

void RegisterTntTemplates(engine::Resources& resources);
// Registers the templates and gives them to the registry.
void PlaceTntTemplates(BindingManager& registry);

}  // namespace delve::scenes
