#pragma once
// Installs a clock for as long as the scope lives and restores the previous one after; for code
// that reads the clock without an Engine (the Engine installs its own clock itself).

#include "platform/engine/time/Clock.h"

namespace delve::engine {

class ClockScope {
public:
    explicit ClockScope(Clock& clock);
    ~ClockScope();
    ClockScope(const ClockScope&) = delete;
    ClockScope& operator=(const ClockScope&) = delete;

private:
    Clock* m_previous;
};

}  // namespace delve::engine
