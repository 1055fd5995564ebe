/*
 * Turns a co_await on a wait object into a WaitSpec for the scheduler that runs the routine. Each
 * await_suspend sets the kind and the one field that goes with it, then passes the coroutine
 * handle and the spec to SuspendRoutine, which reaches the scheduler through the routine's
 * promise.
 */
#include "platform/engine/Wait.h"

#include <cmath>

#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/RoutineState.h"

namespace delve::engine {
namespace {

double SaneSeconds(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

}  // namespace

namespace detail {

void SuspendRoutine(std::coroutine_handle<Routine::promise_type> h, WaitSpec spec) {
    RoutineState* state = h.promise().state;
    // The await_suspend methods return void, so the coroutine stays suspended either way; without
    // a state or a scheduler, nothing here records it for resuming.
    if (state != nullptr && state->scheduler != nullptr) {
        state->scheduler->Suspend(*state, h, std::move(spec));
    }
}

}  // namespace detail

WaitForSeconds::WaitForSeconds(float seconds) : m_seconds(SaneSeconds(seconds)) {}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitSpec spec;
    spec.kind = detail::WaitSpec::Kind::Seconds;
    spec.seconds = m_seconds;
    detail::SuspendRoutine(h, std::move(spec));
}

WaitForRealSeconds::WaitForRealSeconds(float seconds) : m_seconds(SaneSeconds(seconds)) {}

void WaitForRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitSpec spec;
    spec.kind = detail::WaitSpec::Kind::RealSeconds;
    spec.seconds = m_seconds;
    detail::SuspendRoutine(h, std::move(spec));
}

// A count below 1 is raised to 1: 0 and -3 both give 1, and 3 stays 3.
WaitForFrames::WaitForFrames(int frames) : m_frames(frames < 1 ? 1 : frames) {}

void WaitForFrames::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitSpec spec;
    spec.kind = detail::WaitSpec::Kind::Frames;
    spec.frames = m_frames;
    detail::SuspendRoutine(h, std::move(spec));
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::WaitSpec spec;
    spec.kind = detail::WaitSpec::Kind::Until;
    // The predicate is moved out, so the wait object gives up its condition on the first await;
    // this is also why the method isn't const.
    spec.predicate = std::move(m_predicate);
    detail::SuspendRoutine(h, std::move(spec));
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::WaitSpec spec;
    spec.kind = detail::WaitSpec::Kind::While;
    spec.predicate = std::move(m_predicate);
    detail::SuspendRoutine(h, std::move(spec));
}

void RoutineHandleAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitSpec spec;
    spec.kind = detail::WaitSpec::Kind::Routine;
    spec.routine = m_handle;
    detail::SuspendRoutine(h, std::move(spec));
}

void AsyncOperationAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitSpec spec;
    spec.kind = detail::WaitSpec::Kind::Operation;
    spec.operation = m_operation;
    detail::SuspendRoutine(h, std::move(spec));
}

}  // namespace delve::engine
