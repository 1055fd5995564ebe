#pragma once
// The chunk being played: the run's main chunk, or the bonus chunk while one is set.

#include <cstdint>

namespace delve {

struct ChunkStruct {
    std::int32_t Index = 0;
    bool Bonus = false;

    // The bonus chunk wins when it is 0 or more.
    [[nodiscard]] static ChunkStruct From(std::int32_t mainChunk, std::int32_t bonusChunk) {
        return bonusChunk >= 0 ? ChunkStruct{bonusChunk, true} : ChunkStruct{mainChunk, false};
    }
    friend bool operator==(const ChunkStruct&, const ChunkStruct&) = default;
};

}  // namespace delve
