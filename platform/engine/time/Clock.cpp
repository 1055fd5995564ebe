/*
 * Holds the one process-wide pointer to the installed clock and falls back to a system clock when
 * it is null.
 */
#include "platform/engine/time/Clock.h"

#include "platform/engine/time/SystemClock.h"

namespace delve::engine {
namespace {

Clock*& Installed() {
    static Clock* clock = nullptr;
    return clock;
}

}  // namespace

void Clock::FrameStepped(double) {}

Clock& Clock::Current() {
    if (Clock* c = Installed()) return *c;
    // Made on the first call that needs it, so its real time counts from then.
    static SystemClock system;
    return system;
}

Clock* Clock::SetCurrent(Clock* clock) {
    Clock* previous = Installed();
    Installed() = clock;
    return previous;
}

}  // namespace delve::engine
