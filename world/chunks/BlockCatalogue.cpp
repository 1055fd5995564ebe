/*
 * Checks kinds and edges against the two constant tables and builds the template paths from the
 * same tables.
 */
#include "world/chunks/BlockCatalogue.h"

#include <algorithm>

#include "core/config/EnumNames.h"

namespace delve {

bool BlockCatalogue::IsBlockType(BlockType type) {
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

bool BlockCatalogue::IsEdge(int edge) {
    return std::find(kEdges.begin(), kEdges.end(), edge) != kEdges.end();
}

std::optional<BlockType> BlockCatalogue::ParseType(std::string_view text) {
    const std::optional<BlockType> type = Parse<BlockType>(text);
    // A kind that parses but is missing from kTypes is refused too.
    if (!type || !IsBlockType(*type)) return std::nullopt;
    return type;
}

std::vector<std::string> BlockCatalogue::TemplatePaths() {
    std::vector<std::string> paths;
    // Eight kinds by three edges, four paths each, give 96 paths, the plain one ahead of its
    // variants.
    for (BlockType type : kTypes) {
        for (int edge : kEdges) {
            const std::string e = std::to_string(edge);
            const std::string base = "Blocks/" + ToString(type) + "Cube_" + e + "x" + e;
            paths.push_back(base);
            for (const char* variant : {"_Top", "_Middle", "_Bottom"})
                paths.push_back(base + variant);
        }
    }
    return paths;
}

}  // namespace delve
