#pragma once
// The engine's record of one started routine: its owner, its outermost frame, the innermost frame
// to resume and what it waits for. Internal to the engine.

#include <coroutine>
#include <cstdint>

#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/Wait.h"

namespace delve::engine {
class Behaviour;
class RoutineScheduler;
}  // namespace delve::engine

namespace delve::engine::detail {

class RoutineState {
public:
    std::uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    // Nulled when the routine is stopped or its owner goes.
    Behaviour* owner = nullptr;
    std::coroutine_handle<Routine::promise_type> top;
    std::coroutine_handle<> resumePoint;
    WaitCondition wait;
    // The frame in which the routine last suspended; it resumes in a later frame only.
    std::int64_t waitFrame = 0;
    // For waits in seconds: the game or real time to reach.
    double waitUntil = 0.0;
    bool running = false;
    bool stopRequested = false;
    bool ended = false;
};

}  // namespace delve::engine::detail
