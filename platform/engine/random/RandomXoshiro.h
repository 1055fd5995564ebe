#pragma once
// The default random source: xoshiro128** (Blackman and Vigna), seeded through splitmix64. Small,
// fast, and the same sequence on every machine, which is what reproducible runs need.

#include <array>
#include <cstdint>

#include "platform/engine/random/Random.h"

namespace delve::engine {

class RandomXoshiro final : public Random {
public:
    explicit RandomXoshiro(std::uint64_t seed = 0);

    void Seed(std::uint64_t seed) override;
    std::uint32_t NextUint32() override;

private:
    std::array<std::uint32_t, 4> m_state{};
};

}  // namespace delve::engine
