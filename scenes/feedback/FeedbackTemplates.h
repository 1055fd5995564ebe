#pragma once
// The particle templates of the world's hit feedback: a short burst on a hit block or jelly and a
// bigger one where a block or a jelly breaks. Each gives itself back to its pool when it is over.

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

inline constexpr const char* kBlockHitParticle = "Particles/BlockHit";
inline constexpr const char* kBlockBreakParticle = "Particles/BlockBreak";
inline constexpr const char* kJellyHitParticle = "Particles/JellyHit";
inline constexpr const char* kJellyBreakParticle = "Particles/JellyBreak";

void RegisterFeedbackTemplates(engine::Resources& resources);
// A template of a short particle burst at `path` that goes back to its pool once played.
void RegisterBurst(engine::Resources& resources, const char* path, float seconds, int particles);

}  // namespace delve::scenes
