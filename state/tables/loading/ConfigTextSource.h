#pragma once
// Where the configuration tables come from: a function from a table key ("biomes",
// "Ads/frequencies", "ChunkMaps/chunk_map_0") to the table's text, or to nothing when the key has
// no text. In the game it is the configuration text store; tests, benchmarks and tools read the
// shipped tables from a folder or hand in texts of their own.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace delve {

using ConfigTextSource = std::function<std::optional<std::string>(const std::string& key)>;

class ConfigTextSources {
public:
    ConfigTextSources() = delete;

    // The text of a key; a key without text raises ConfigLoadError::MissingText.
    [[nodiscard]] static std::string Require(const ConfigTextSource& source,
                                             const std::string& key);

    // Reads "<folder>/<key><extension>" (keys with "/" are sub-folders); a missing or unreadable
    // file is no text.
    [[nodiscard]] static ConfigTextSource FromFolder(std::filesystem::path folder,
                                                     std::string extension = ".tsv");

    // Texts held in memory; keys that are not in the map have no text.
    [[nodiscard]] static ConfigTextSource FromMap(std::map<std::string, std::string> texts);

    // The first source's text, or the fallback's where the first has none.
    [[nodiscard]] static ConfigTextSource Overlay(ConfigTextSource first,
                                                  ConfigTextSource fallback);
};

}  // namespace delve
