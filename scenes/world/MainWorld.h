#pragma once
// The world pieces of "Main" that sit on the registry's anchors: the biome list (scenery strips
// from the designer's biome looks) on "BiomeList", and the fly-to targets of rewards, each with
// its counter animator and a pool of particles, on the target anchors (the coins, the key drops
// and the material targets in the world; the interface counters under the screens).

namespace delve {
class BindingManager;
}

namespace delve::scenes {

inline constexpr const char* kRewardParticleTemplate = "UI/Particles/Reward";
inline constexpr const char* kBerryParticleTemplate = "UI/Particles/Berry";

// After the registry's anchors exist.
void BuildMainWorld(BindingManager& registry);

}  // namespace delve::scenes
