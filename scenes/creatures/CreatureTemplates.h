#pragma once
// The creature templates "Creatures/Creature<i>" (hero 0 the main hero, the others the
// companions, each with its jelly cube) and the ranged companions' shot "Projectiles/Projectile0".
// Each creature's skeleton (bones, animation lengths, event times, skins) is its clip table, the
// text asset "CreatureClips/Creature<i>" (content/creatures/ in the source tree); a creature
// whose table is missing or does not read gets no template, with a warning.

#include <string>

namespace delve::engine {
class Resources;
}

namespace delve::scenes {

inline constexpr const char* kProjectileTemplate = "Projectiles/Projectile0";

std::string CreatureClipPath(int hero);
// Registers the templates of heroes 0 to heroes - 1; returns how many creatures got one.
int RegisterCreatureTemplates(engine::Resources& resources, int heroes);

}  // namespace delve::scenes
