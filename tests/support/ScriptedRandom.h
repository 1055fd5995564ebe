#pragma once
// A random source whose draws a test writes down: each draw takes the next fraction of 0 to 1
// from the script (the default once it runs out). A float range gives min + f * (max - min),
// Value gives f, and an integer range gives the whole number that f falls on.

#include <algorithm>
#include <deque>
#include <initializer_list>

#include "platform/engine/random/Random.h"

namespace delve::testing {

class ScriptedRandom final : public engine::Random {
public:
    explicit ScriptedRandom(float fallback = 0.0f) : m_fallback(fallback) {}

    void Then(std::initializer_list<float> fractions) {
        m_script.insert(m_script.end(), fractions.begin(), fractions.end());
    }
    [[nodiscard]] std::size_t Left() const { return m_script.size(); }
    [[nodiscard]] int Draws() const { return m_draws; }

    void Seed(std::uint64_t) override {}
    std::uint32_t NextUint32() override {
        return static_cast<std::uint32_t>(Next() * 4294967295.0f);
    }
    int Range(int min, int maxExclusive) override {
        if (maxExclusive <= min) return min;
        const int span = maxExclusive - min;
        return min + std::min(static_cast<int>(Next() * static_cast<float>(span)), span - 1);
    }
    float Range(float min, float max) override { return min + Next() * (max - min); }
    float Value() override { return Next(); }

private:
    float Next() {
        ++m_draws;
        if (m_script.empty()) return m_fallback;
        const float f = m_script.front();
        m_script.pop_front();
        return f;
    }

    std::deque<float> m_script;
    float m_fallback;
    int m_draws = 0;
};

}  // namespace delve::testing
