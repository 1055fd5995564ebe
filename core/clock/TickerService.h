#pragma once
// The game clock: three streams of elapsed time in 100-ns ticks that drive every timed rule of the
// main scene. MasterTicks publishes every 0.1 s of game time, MasterTicksSlow every 1 s and
// MasterTicksFast every frame. Each value is the time since that stream's previous wait began,
// limited to 0 .. 1 s (0 .. 2 s for the slow stream), so a stall or a return from the background
// never makes timers jump further, and a clock that jumps back gives 0. The time spent in the
// subscribers is not counted: the values add up to the time spent waiting.
//
// The streams live for the process; the clock runs only while the host given to StartTickers
// (the main scene's loader) lives. Time is the server-synchronised clock (ServerTimeService), so a
// synchronisation that moves the clock back gives 0 and one that moves it forward the largest
// value; tests and simulations may put another time source in its place.

#include <cstdint>
#include <functional>

#include "platform/engine/routines/Routine.h"
#include "platform/rx/Subject.h"

namespace delve::engine {
class Behaviour;
}

namespace delve {

class TickerService {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    using TimeSource = std::function<std::int64_t()>;

    TickerService() = delete;

    [[nodiscard]] static rx::Subject<std::int64_t>& MasterTicks();
    [[nodiscard]] static rx::Subject<std::int64_t>& MasterTicksSlow();
    [[nodiscard]] static rx::Subject<std::int64_t>& MasterTicksFast();

    // Starts the three tick routines on host; they end when host is disabled or destroyed.
    static void StartTickers(engine::Behaviour& host);

    // The clock the ticks are measured on ("now" in ticks); by default the game's clock (see
    // SetDefaultTimeSource). An empty source restores the default.
    // Returns the source that was set before.
    static TimeSource SetTimeSource(TimeSource source);
    // The game's clock, handed in at start-up (the server clock); until then, and for an empty
    // source, the engine clock's UTC time.
    static void SetDefaultTimeSource(TimeSource source);
    [[nodiscard]] static std::int64_t NowTicks();

    // limit(now - last) to 0 .. the largest value in whole seconds, without overflow.
    [[nodiscard]] static std::int64_t Elapsed(std::int64_t last, std::int64_t now,
                                              float largestSeconds);

private:
    static engine::Routine Tick(rx::Subject<std::int64_t> subject, float waitSeconds,
                                float largestSeconds);
};

}  // namespace delve
