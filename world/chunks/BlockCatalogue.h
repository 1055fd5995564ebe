#pragma once
// The block kinds and sizes that have templates ("Blocks/StoneCube_2x2" and its "_Top",
// "_Middle" and "_Bottom" variants). The scenes register exactly these, and every reader of
// outside text (hand-made chunks, the player's custom level) accepts only these, so a type text
// never reaches a resource path unchecked.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/enums/BlockType.h"
#include "world/chunks/BlockSize.h"

namespace delve {

class BlockCatalogue {
public:
    BlockCatalogue() = delete;

    static constexpr std::array<BlockType, 8> kTypes = {
        BlockType::Grass, BlockType::Dirt, BlockType::Wood,    BlockType::Stone,
        BlockType::Metal, BlockType::Gold, BlockType::Diamond, BlockType::TNT,
    };
    static constexpr std::array<int, 3> kEdges = {1, 2, 4};

    [[nodiscard]] static bool IsBlockType(BlockType type);
    [[nodiscard]] static bool IsEdge(int edge);
    // The type named by text when it is one of kTypes.
    [[nodiscard]] static std::optional<BlockType> ParseType(std::string_view text);
    // Every path of every block template, in catalogue order.
    [[nodiscard]] static std::vector<std::string> TemplatePaths();
};

}  // namespace delve
