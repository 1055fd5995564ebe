#pragma once
// The seeded generator for layouts that must come out the same every time (a chunk's blocks, a map
// node's look): Marsaglia's multiply-with-carry over two 32-bit states. One state for the whole
// process, main thread only: seed it right before a layout and draw in a fixed order, since every
// draw, from any caller, advances the one shared state.

#include <cstdint>

namespace delve {

class PredictableRandom {
public:
    PredictableRandom() = delete;

    // The states become z + 1 and w + 1 (modulo 2^32).
    static void SetSeed(std::uint32_t z, std::uint32_t w);
    static std::uint32_t GetNextUint();
    // In (0, 1]; exactly 1.0 when the draw rounds up to 2^32 in single precision.
    static float GetNextFloat01();
    // (max - min) * GetNextFloat01() + min, in single precision.
    static float GetNextRangeFloat(float min, float max);
    // In [min, maxExclusive - 1]; min, without drawing, when min >= maxExclusive.
    static int GetNextRangeInt(int min, int maxExclusive);

private:
    static std::uint32_t m_z;
    static std::uint32_t m_w;
};

}  // namespace delve
