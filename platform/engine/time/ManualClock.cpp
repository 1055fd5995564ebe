#include "platform/engine/time/ManualClock.h"

#include <cmath>
#include <limits>

namespace delve::engine {
namespace {

// Seconds as whole ticks, saturated to the 64-bit range.
std::int64_t ToTicks(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(Clock::kTicksPerSecond));
    if (!(ticks < 9.2e18)) return std::numeric_limits<std::int64_t>::max();
    if (!(ticks > -9.2e18)) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(ticks);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return out;
}

}  // namespace

ManualClock::ManualClock(std::int64_t utcStartTicks, bool followFrames)
    : m_utcBaseTicks(utcStartTicks), m_followFrames(followFrames) {}

std::int64_t ManualClock::UtcNowTicks() const {
    // Computed from the total rather than summed tick by tick, so 60 frames of 1/60 s are exactly
    // one second of ticks.
    return SaturatingAdd(m_utcBaseTicks, ToTicks(m_elapsedSeconds));
}

double ManualClock::RealtimeSeconds() const {
    return m_elapsedSeconds;
}

void ManualClock::FrameStepped(double seconds) {
    if (m_followFrames) Advance(seconds);
}

void ManualClock::Advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    m_elapsedSeconds += seconds;
}

void ManualClock::SetUtcNowTicks(std::int64_t ticks) {
    m_utcBaseTicks = SaturatingAdd(ticks, -ToTicks(m_elapsedSeconds));
}

}  // namespace delve::engine
