#pragma once
// The materials the inventories list, in their order (gold is never listed there: it is paid
// as coins), and the amount of one in a list of the player record.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "state/enums/BlockType.h"

namespace delve {

class MaterialAmounts {
public:
    MaterialAmounts() = delete;
    static constexpr std::array<BlockType, 6> kListed = {BlockType::Grass, BlockType::Dirt,
                                                         BlockType::Wood,  BlockType::Stone,
                                                         BlockType::Metal, BlockType::Relics};
    // 0 for a material the list does not hold.
    [[nodiscard]] static std::int64_t Of(const std::vector<rx::ReactiveProperty<std::int64_t>>& list,
                                         BlockType type) {
        const auto index = static_cast<std::size_t>(type);
        return index < list.size() ? list[index].Value() : 0;
    }
};

}  // namespace delve
