#pragma once
// Amounts of the six crafting materials (by BlockType, Grass to Gold) and of relics (at
// BlockType::Relics, 6): the price of a gear level, and the banked holdings compared with it.

#include <array>
#include <cstdint>

namespace delve {

class CraftingRequirement {
public:
    static constexpr int kCount = 7;
    static constexpr int kRelics = 6;

    std::array<std::int64_t, kCount> Resources{};

    // Every amount, relics included, is at least the other's.
    [[nodiscard]] bool Satisfies(const CraftingRequirement& other) const {
        for (int i = 0; i < kCount; ++i) {
            if (Resources[i] < other.Resources[i]) return false;
        }
        return true;
    }

    friend bool operator==(const CraftingRequirement&, const CraftingRequirement&) = default;
};

}  // namespace delve
