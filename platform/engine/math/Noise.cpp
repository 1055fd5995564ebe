/*
 * Computes gradient noise by hashing the four corners of the lattice cell around a point, taking
 * each corner's gradient against the offset to the point, and blending the four results smoothly.
 * The hash table is shuffled from a constant start on first use and only read afterwards, so
 * results repeat from run to run.
 */
#include "platform/engine/math/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace delve::engine {
namespace {

// A fixed shuffle of 0..255, repeated, so lattice corners hash without wrapping.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        // The state must start non-zero, since the shifts and xors below would keep 0 at 0
        // forever. Another start value would change the noise everywhere.
        std::uint32_t state = 0x9E3779B9u;
        // Swapping each slot with one at or below it keeps every value 0..255 present exactly
        // once.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            std::swap(p[static_cast<std::size_t>(i)], p[state % static_cast<std::uint32_t>(i + 1)]);
        }
        std::array<std::uint8_t, 512> t{};
        for (int i = 0; i < 512; ++i)
            t[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i & 255)];
        return t;
    }();
    return table;
}

// Maps 0, 0.5 and 1 to themselves with zero slope and curvature at both ends, so neighbouring
// cells join without visible creases.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The dot product of the corner's gradient (one of eight unit directions) with the offset.
float Gradient(std::uint8_t hash, float x, float y) {
    constexpr float d = 0.70710678f;
    switch (hash & 7) {
        case 0:
            return x;
        case 1:
            return -x;
        case 2:
            return y;
        case 3:
            return -y;
        case 4:
            return (x + y) * d;
        case 5:
            return (x - y) * d;
        case 6:
            return (-x + y) * d;
        default:
            return (-x - y) * d;
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Lattice cells repeat every 256 units.
    const auto xi =
        static_cast<std::size_t>(static_cast<std::int64_t>(std::fmod(fx, 256.0f) + 256.0f) & 255);
    // fmod keeps the sign, so 256 is added before the mask: for both axes, cell -1 becomes 255 and
    // cell 0 becomes 256 & 255 = 0.
    const auto yi =
        static_cast<std::size_t>(static_cast<std::int64_t>(std::fmod(fy, 256.0f) + 256.0f) & 255);
    const float dx = x - fx;
    const float dy = y - fy;
    const auto& p = Permutation();
    // The largest index is 255 + 255 + 1 = 511, the last entry of the doubled table.
    const std::uint8_t aa = p[p[xi] + yi];
    const std::uint8_t ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi];
    const std::uint8_t bb = p[p[xi + 1] + yi + 1];
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Blends along x, then along y. At a whole-numbered point both offsets and both weights are 0,
    // so n is 0 and the result 0.5.
    const float n =
        Lerp(Lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1.0f, dy), u),
             Lerp(Gradient(ab, dx, dy - 1.0f), Gradient(bb, dx - 1.0f, dy - 1.0f), u), v);
    // n lies within +-sqrt(2)/2.
    return std::clamp((n * 1.41421356f + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace delve::engine
