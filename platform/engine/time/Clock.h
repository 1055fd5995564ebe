#pragma once
// The only way anything reads the time of day or real elapsed time. The system clock is the
// default; tests and simulations install a ManualClock (the headless Engine does so itself), so a
// run never depends on the wall clock. Main thread only.

#include <cstdint>

namespace delve::engine {

class Clock {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 1970-01-01T00:00:00Z in 100-ns ticks since 0001-01-01T00:00:00Z.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    virtual ~Clock() = default;

    // The UTC time of day as 100-ns ticks since 0001-01-01T00:00:00Z. It may jump either way.
    [[nodiscard]] virtual std::int64_t UtcNowTicks() const = 0;
    // Seconds on a monotonic clock with an arbitrary origin; never goes backwards.
    [[nodiscard]] virtual double RealtimeSeconds() const = 0;
    // Called by the engine at the start of every frame with the frame's unscaled length. A
    // simulated clock advances here; a real one ignores it.
    virtual void FrameStepped(double seconds);

    // The clock in use: the installed one, else the system clock.
    static Clock& Current();
    // Installs a clock (not owned; it must outlive its use); nullptr restores the system clock.
    // Returns the clock that was installed before (nullptr when that was the system clock).
    static Clock* SetCurrent(Clock* clock);
};

}  // namespace delve::engine
