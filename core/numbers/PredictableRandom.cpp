#include "core/numbers/PredictableRandom.h"

#include <cmath>

namespace delve {

std::uint32_t PredictableRandom::m_z = 13;
std::uint32_t PredictableRandom::m_w = 131;

void PredictableRandom::SetSeed(std::uint32_t z, std::uint32_t w) {
    m_z = z + 1u;
    m_w = w + 1u;
}

std::uint32_t PredictableRandom::GetNextUint() {
    m_z = 36969u * (m_z & 0xFFFFu) + (m_z >> 16);
    m_w = 18000u * (m_w & 0xFFFFu) + (m_w >> 16);
    return (m_z << 16) + m_w;
}

float PredictableRandom::GetNextFloat01() {
    const auto u = static_cast<float>(static_cast<double>(GetNextUint()));
    constexpr float kTwoToMinus32 = 1.0f / 4294967296.0f;  // exact: a power of two
    const float shifted = u + 1.0f;
    return shifted * kTwoToMinus32;
}

float PredictableRandom::GetNextRangeFloat(float min, float max) {
    const float span = max - min;
    const float scaled = span * GetNextFloat01();
    return scaled + min;
}

int PredictableRandom::GetNextRangeInt(int min, int maxExclusive) {
    if (min >= maxExclusive) return min;
    // The span is taken in 64 bits so that the widest ranges do not overflow.
    const auto span = static_cast<float>(static_cast<std::int64_t>(maxExclusive) - min);
    const float scaled = GetNextFloat01() * span;
    const float value = std::trunc(scaled + static_cast<float>(min));
    // Clamp before converting: the float may lie outside the int range, or at maxExclusive.
    if (!(value > static_cast<float>(min))) return min;
    if (value >= static_cast<float>(maxExclusive)) return maxExclusive - 1;
    const auto whole = static_cast<std::int64_t>(value);
    return whole > maxExclusive - 1 ? maxExclusive - 1 : static_cast<int>(whole);
}

}  // namespace delve
