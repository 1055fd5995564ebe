/*
 * Installs a clock on construction and puts the previous one back on destruction, so nested scopes
 * must end in reverse order.
 */
#include "platform/engine/time/ClockScope.h"

namespace delve::engine {

ClockScope::ClockScope(Clock& clock) : m_previous(Clock::SetCurrent(&clock)) {}

ClockScope::~ClockScope() {
    Clock::SetCurrent(m_previous);
}

}  // namespace delve::engine
