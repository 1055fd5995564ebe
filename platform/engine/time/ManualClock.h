#pragma once
// A clock that moves only when told to: by Advance, or by the frames the engine steps when it
// follows frames. Tests and simulations use it so that time-driven behaviour repeats exactly.

#include "platform/engine/time/Clock.h"

namespace delve::engine {

class ManualClock final : public Clock {
public:
    // 2024-01-01T00:00:00Z.
    static constexpr std::int64_t kDefaultStartTicks = 638'396'640'000'000'000;

    explicit ManualClock(std::int64_t utcStartTicks = kDefaultStartTicks, bool followFrames = true);

    [[nodiscard]] std::int64_t UtcNowTicks() const override;
    // Seconds advanced so far (starts at 0).
    [[nodiscard]] double RealtimeSeconds() const override;
    // Advances by the frame's length when the clock follows frames.
    void FrameStepped(double seconds) override;

    // Moves both the time of day and real time forward; negative or non-finite values are ignored.
    void Advance(double seconds);
    // Sets the time of day, forward or backward; real time does not move.
    void SetUtcNowTicks(std::int64_t ticks);
    void SetFollowFrames(bool follow) { m_followFrames = follow; }
    [[nodiscard]] bool followFrames() const { return m_followFrames; }

private:
    std::int64_t m_utcBaseTicks;
    double m_elapsedSeconds = 0.0;
    bool m_followFrames;
};

}  // namespace delve::engine
