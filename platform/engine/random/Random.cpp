#include "platform/engine/random/Random.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/engine/random/RandomXoshiro.h"

namespace delve::engine {
namespace {

// The seed of the built-in source; an application that wants other runs seeds Current() itself.
constexpr std::uint64_t kBuiltInSeed = 0x44656c7665ULL;

RandomXoshiro& BuiltIn() {
    static RandomXoshiro source(kBuiltInSeed);
    return source;
}

std::atomic<Random*>& Installed() {
    static std::atomic<Random*> installed{nullptr};
    return installed;
}

}  // namespace

int Random::Range(int min, int maxExclusive) {
    if (min >= maxExclusive) return min;
    // Span of up to 2^32 - 1 values; the rejection keeps every value equally likely.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint32_t threshold = (0u - span) % span;
    for (;;) {
        const std::uint64_t product = static_cast<std::uint64_t>(NextUint32()) * span;
        if (static_cast<std::uint32_t>(product) >= threshold) {
            return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
        }
    }
}

float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    // Rounding of the sum may step one unit past an end.
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

float Random::Value() {
    // 24 bits, the precision of a float, spread over [0, 1] so that both ends can come out.
    const std::uint32_t bits = NextUint32() >> 8;
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

Random::Point Random::InsideUnitCircle() {
    const float angle = Value() * (2.0f * std::numbers::pi_v<float>);
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Random& Random::Current() {
    Random* installed = Installed().load(std::memory_order_acquire);
    return installed != nullptr ? *installed : BuiltIn();
}

Random* Random::SetCurrent(Random* source) {
    Random* previous = Installed().exchange(source, std::memory_order_acq_rel);
    return previous != nullptr ? previous : &BuiltIn();
}

}  // namespace delve::engine
