/*
 * Reads UTC from the system clock and elapsed time from the steady clock, so changes to the system
 * time do not affect RealtimeSeconds.
 */
#include "platform/engine/time/SystemClock.h"

#include <chrono>

namespace delve::engine {
namespace {

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SystemClock::SystemClock() : m_originNanoseconds(SteadyNanoseconds()) {}

std::int64_t SystemClock::UtcNowTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return kUnixEpochTicks + sinceEpoch.count();
}

double SystemClock::RealtimeSeconds() const {
    // Subtracted as integers before converting, which keeps small differences exact: 1,500,000,000
    // ns gives 1.5.
    return static_cast<double>(SteadyNanoseconds() - m_originNanoseconds) * 1e-9;
}

}  // namespace delve::engine
