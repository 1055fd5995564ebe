#pragma once
// A random source that hands out the values a test scripts, in order, and records what was asked.
// A draw with nothing scripted left throws std::logic_error, so a test sees an unexpected draw.

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/engine/random/Random.h"

namespace delve::engine {

class RandomScripted final : public Random {
public:
    struct FloatRange {
        float min = 0.0f;
        float max = 0.0f;
    };
    struct IntRange {
        int min = 0;
        int maxExclusive = 0;
    };

    // Results of Value() and Range(float, float), handed out as they stand.
    void PushFloat(float value) { m_floats.push_back(value); }
    // Results of Range(int, int) over a non-empty range.
    void PushInt(int value) { m_ints.push_back(value); }
    // Results of NextUint32().
    void PushUint(std::uint32_t value) { m_uints.push_back(value); }

    void Seed(std::uint64_t seed) override { m_seeds.push_back(seed); }
    std::uint32_t NextUint32() override;
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

    [[nodiscard]] const std::vector<FloatRange>& FloatRanges() const { return m_floatRanges; }
    [[nodiscard]] const std::vector<IntRange>& IntRanges() const { return m_intRanges; }
    [[nodiscard]] const std::vector<std::uint64_t>& Seeds() const { return m_seeds; }
    [[nodiscard]] bool Exhausted() const {
        return m_floats.empty() && m_ints.empty() && m_uints.empty();
    }

private:
    std::deque<float> m_floats;
    std::deque<int> m_ints;
    std::deque<std::uint32_t> m_uints;
    std::vector<FloatRange> m_floatRanges;
    std::vector<IntRange> m_intRanges;
    std::vector<std::uint64_t> m_seeds;
};

}  // namespace delve::engine
