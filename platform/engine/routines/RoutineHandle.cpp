/*
 * Counts a routine as over once its state is gone, ended or asked to stop.
 */
#include "platform/engine/routines/RoutineHandle.h"

#include "platform/engine/routines/RoutineState.h"

namespace delve::engine {

bool RoutineHandle::IsRunning() const {
    const auto state = m_state.lock();
    return state && !state->ended && !state->stopRequested;
}

}  // namespace delve::engine
