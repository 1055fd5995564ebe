/*
 * Turns each co_await into a WaitCondition. Every await_suspend sets the kind and the one field
 * that kind reads, then SuspendRoutine passes it to the scheduler that the frame's state names. As
 * await_suspend returns void, control goes back to the scheduler's Resume, and later passes test
 * the stored condition.
 */
#include "platform/engine/routines/Wait.h"

#include <cmath>

#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/routines/RoutineState.h"

namespace delve::engine {
namespace {

double SaneSeconds(float seconds) {
    // Infinity would pass the sign test alone, hence isfinite: -2 and infinity both give 0.0,
    // while 1.5 stays 1.5.
    return std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) : 0.0;
}

}  // namespace

namespace detail {

void SuspendRoutine(std::coroutine_handle<Routine::promise_type> h, WaitCondition condition) {
    // Nested frames carry the same state pointer as the outermost one, so h leads to the right
    // record at any depth.
    RoutineState* state = h.promise().state;
    if (state != nullptr && state->scheduler != nullptr) {
        state->scheduler->Suspend(*state, h, std::move(condition));
    }
}

}  // namespace detail

WaitForSeconds::WaitForSeconds(float seconds) : m_seconds(SaneSeconds(seconds)) {}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitCondition condition;
    condition.kind = detail::WaitCondition::Kind::Seconds;
    condition.seconds = m_seconds;
    detail::SuspendRoutine(h, std::move(condition));
}

WaitForRealSeconds::WaitForRealSeconds(float seconds) : m_seconds(SaneSeconds(seconds)) {}

void WaitForRealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitCondition condition;
    condition.kind = detail::WaitCondition::Kind::RealSeconds;
    condition.seconds = m_seconds;
    detail::SuspendRoutine(h, std::move(condition));
}

WaitForFrames::WaitForFrames(int frames) : m_frames(frames < 1 ? 1 : frames) {}

void WaitForFrames::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitCondition condition;
    condition.kind = detail::WaitCondition::Kind::Frames;
    condition.frames = m_frames;
    detail::SuspendRoutine(h, std::move(condition));
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::WaitCondition condition;
    condition.kind = detail::WaitCondition::Kind::Until;
    // Moved, as await_ready has made its test by now and only the scheduler calls the predicate
    // from here on.
    condition.predicate = std::move(m_predicate);
    detail::SuspendRoutine(h, std::move(condition));
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    detail::WaitCondition condition;
    condition.kind = detail::WaitCondition::Kind::While;
    // Stored as given, not negated; the While kind makes IsReady invert the result.
    condition.predicate = std::move(m_predicate);
    detail::SuspendRoutine(h, std::move(condition));
}

void RoutineHandleAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitCondition condition;
    condition.kind = detail::WaitCondition::Kind::Routine;
    // The handle holds a weak reference, so waiting does not keep the other routine's state alive.
    condition.routine = m_handle;
    detail::SuspendRoutine(h, std::move(condition));
}

void AsyncOperationAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::WaitCondition condition;
    condition.kind = detail::WaitCondition::Kind::Operation;
    condition.operation = m_operation;
    detail::SuspendRoutine(h, std::move(condition));
}

}  // namespace delve::engine
