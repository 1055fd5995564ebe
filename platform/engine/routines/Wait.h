#pragma once
// The wait instructions a routine can co_await. Every wait that suspends lasts at least until the
// next frame's routine pass (so a wait of 0 seconds resumes on the next frame); the predicate
// waits test once at the co_await and go on without waiting when they already hold.
//
//   co_await WaitForSeconds(1.5f);          // game time: scaled, stops while timeScale is 0
//   co_await WaitForRealSeconds(1.0f);      // real time since start-up, unaffected by timeScale
//   co_await WaitForFrames(1);              // the next frame
//   co_await WaitUntil([&] { return ready; });
//   co_await WaitWhile([&] { return busy; });
//   co_await otherHandle;                   // until a started routine has ended or was stopped
//   co_await operation;                     // until a background scene load is done
//
// Waits for seconds resume in the first frame whose time is within a microsecond of the target,
// so that summing frame lengths does not push a wait one frame late.

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/scene/AsyncOperation.h"

namespace delve::engine {

namespace detail {

struct WaitCondition {
    enum class Kind { Frames, Seconds, RealSeconds, Until, While, Routine, Operation };
    Kind kind = Kind::Frames;
    double seconds = 0.0;
    int frames = 1;
    std::function<bool()> predicate;
    RoutineHandle routine;
    AsyncOperation operation;
};

// Suspends the routine whose innermost frame is h until condition is met.
void SuspendRoutine(std::coroutine_handle<Routine::promise_type> h, WaitCondition condition);

}  // namespace detail

class WaitForSeconds {
public:
    // Negative or non-finite lengths count as 0.
    explicit WaitForSeconds(float seconds);
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    double m_seconds;
};

class WaitForRealSeconds {
public:
    explicit WaitForRealSeconds(float seconds);
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    double m_seconds;
};

class WaitForFrames {
public:
    // Counts below 1 count as 1.
    explicit WaitForFrames(int frames = 1);
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    int m_frames;
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> predicate) : m_predicate(std::move(predicate)) {}
    bool await_ready() const { return !m_predicate || m_predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> m_predicate;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> predicate) : m_predicate(std::move(predicate)) {}
    bool await_ready() const { return !m_predicate || !m_predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}

private:
    std::function<bool()> m_predicate;
};

// co_await on a RoutineHandle: until that routine has ended or was stopped.
class RoutineHandleAwaiter {
public:
    explicit RoutineHandleAwaiter(RoutineHandle handle) : m_handle(std::move(handle)) {}
    bool await_ready() const { return !m_handle.IsRunning(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    RoutineHandle m_handle;
};

// co_await on an AsyncOperation: until it is done (at once for an invalid one).
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(AsyncOperation operation) : m_operation(std::move(operation)) {}
    bool await_ready() const { return !m_operation.IsValid() || m_operation.isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}

private:
    AsyncOperation m_operation;
};

inline RoutineHandleAwaiter operator co_await(const RoutineHandle& handle) {
    return RoutineHandleAwaiter(handle);
}
inline AsyncOperationAwaiter operator co_await(const AsyncOperation& operation) {
    return AsyncOperationAwaiter(operation);
}

}  // namespace delve::engine
