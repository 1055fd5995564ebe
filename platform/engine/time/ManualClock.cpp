#include "platform/engine/time/ManualClock.h"
#include "platform/engine/math/Saturating.h"

#include <cmath>
#include <limits>

namespace delve::engine {
namespace {

// Seconds as whole ticks (halves away from zero), saturated to the 64-bit range; NaN seconds
// count as the end of time.
std::int64_t ToTicks(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(Clock::kTicksPerSecond));
    if (std::isnan(ticks)) return std::numeric_limits<std::int64_t>::max();
    return TruncateSaturated<std::int64_t>(ticks);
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
