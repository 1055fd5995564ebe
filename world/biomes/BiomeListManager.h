#pragma once
// The scenery data of the main scene: the base camp strip and, per biome index of the "biomes"
// table, the strip templates (by resource path) to choose from, the map node pictures, the music
// and the intro banner; and per chapter of the world map, the templates the map screen picks its
// chapter picture from. Pure data, filled by scenes/.

#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace delve {

struct BiomeVariations {
    // The strip of a chunk that starts a map node.
    std::vector<std::string> StartBiomes;
    // Every other strip.
    std::vector<std::string> InsertBiomes;
    // Used during a tournament; an empty first entry means the biome has none.
    std::vector<std::string> TournamentBiomes;
    std::vector<std::string> MapNodeProfile;
    std::string BiomeAudio;
    std::string Intro;
};

class BiomeListManager : public engine::Component {
public:
    std::string Basecamp;
    std::string BasecampAudio;
    std::vector<BiomeVariations> Biomes;
};

// The templates (by resource path) of one world-map chapter, one picked per showing.
struct ChapterVariations {
    std::vector<std::string> ChapterVariants;
};

// The chapters of the world map, reached as BindingManager.ChapterList; read by the map screen.
class ChapterListManager : public engine::Component {
public:
    std::vector<ChapterVariations> Chapters;
};

enum class BiomeStart : int { Normal = 0, StartNode = 1, BaseCamp = 2 };

}  // namespace delve
