#pragma once
// The real clock of the machine: the system's UTC time and its monotonic clock. Only the desktop
// application runs on it; everything headless uses a ManualClock.

#include "platform/engine/time/Clock.h"

namespace delve::engine {

class SystemClock final : public Clock {
public:
    SystemClock();
    [[nodiscard]] std::int64_t UtcNowTicks() const override;
    // Seconds since this clock was made.
    [[nodiscard]] double RealtimeSeconds() const override;

private:
    std::int64_t m_originNanoseconds;
};

}  // namespace delve::engine
