#pragma once
// Runs a routine on a host of its own that survives scene loads: for work that must go on whatever
// scene comes next (picture downloads). The host object goes once the routine has ended.

#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"

namespace delve {

class RoutineHost {
public:
    static constexpr const char* kHostName = "RoutineHost";

    RoutineHost() = delete;

    // Makes a scene object "RoutineHost" with a host component, starts on it a routine that runs
    // `routine` to its end and then destroys the host object, and returns that routine's handle.
    // A routine that fails is logged and its host goes all the same.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
};

}  // namespace delve
