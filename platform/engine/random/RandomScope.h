#pragma once
// Installs a random source for as long as it lives and puts the previous one back after: the way a
// test or a simulation makes its draws reproducible. Scopes nest; destroy them in reverse order.

#include <cstdint>
#include <memory>

#include "platform/engine/random/Random.h"

namespace delve::engine {

class RandomXoshiro;

class RandomScope {
public:
    // Installs a source the caller owns.
    explicit RandomScope(Random& source);
    // Installs a default source of its own, seeded with seed.
    explicit RandomScope(std::uint64_t seed);
    ~RandomScope();
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;

    [[nodiscard]] Random& Source() { return *m_source; }

private:
    std::unique_ptr<RandomXoshiro> m_owned;
    Random* m_source = nullptr;
    Random* m_previous = nullptr;
};

}  // namespace delve::engine
