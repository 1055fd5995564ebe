/*
 * Expands a 64-bit seed into four 32-bit words of state; each draw then scrambles one word into
 * the result and advances the state.
 */
#include "platform/engine/random/RandomXoshiro.h"

namespace delve::engine {
namespace {

// k must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Moves state on as well as returning a value, so two calls on the same variable give different
// results.
std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

RandomXoshiro::RandomXoshiro(std::uint64_t seed) {
    Seed(seed);
}

void RandomXoshiro::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t a = SplitMix64(mix);
    const std::uint64_t b = SplitMix64(mix);
    m_state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
               static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // An all-zero state would only ever give zeros.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0) m_state[0] = 1;
}

std::uint32_t RandomXoshiro::NextUint32() {
    const std::uint32_t result = RotateLeft(m_state[1] * 5u, 7) * 9u;
    // Taken before m_state[1] changes below. The updates read words that earlier lines have
    // already altered, so reordering them changes the sequence.
    const std::uint32_t t = m_state[1] << 9;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 11);
    return result;
}

}  // namespace delve::engine
