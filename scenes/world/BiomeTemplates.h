#pragma once
// The scenery strips of the corridor, built from the designer's file of biome looks
// ("BiomeLooks/biomes", content/biomes/biomes.json): per biome a ground colour, a wall colour and
// how many start, insert and tournament variants it has. A strip is a floor 14 units wide and
// 30 deep with a wall on each side; its variants differ in the height of the walls. Registered
// as "Biomes/Basecamp" and "Biomes/<Name>/Start0", ".../Insert0", ".../Tournament0" ..., and
// listed in a BiomeListManager for the chunk hub.

#include <string>
#include <string_view>

namespace delve::engine {
class Resources;
}

namespace delve {
class BiomeListManager;
}

namespace delve::scenes {

inline constexpr const char* kBiomeLooksPath = "BiomeLooks/biomes";

// Reads the looks, registers the strip templates and fills list; false (logged, list left
// empty) when the file is missing or does not read.
bool RegisterBiomeTemplates(engine::Resources& resources, std::string_view looks,
                            BiomeListManager& list);

}  // namespace delve::scenes
