#pragma once
// The server clock as the timed rewards of the playfield read it: whether it is synchronised and
// its time in 100-ns ticks. By default the game's server time service; tests put a clock of their
// own in its place, so the rules can be driven without a time server.

#include <cstdint>
#include <functional>

#include "platform/rx/Observable.h"

namespace delve {

class TimedFeatureClock {
public:
    struct Source {
        std::function<rx::Observable<bool>()> isSynced;
        std::function<std::int64_t()> nowTicks;
    };

    TimedFeatureClock() = delete;

    // Synchronised or not; a new subscriber hears the current value first.
    [[nodiscard]] static rx::Observable<bool> IsSynced();
    [[nodiscard]] static std::int64_t NowTicks();

    // Replaces the clock; an empty source restores the server time service. Returns the previous.
    static Source SetSource(Source source);
};

}  // namespace delve
