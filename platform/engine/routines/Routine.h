#pragma once
// A routine: a coroutine that a Behaviour runs across frames. Write one as a function returning
// Routine that co_awaits wait instructions (WaitForSeconds, WaitForFrames, WaitUntil, ...; see
// Wait.h) or other routines, and start it with Behaviour::StartRoutine. Creating a Routine runs
// nothing; starting it runs its first step at once, up to its first wait.
//
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); Toggle(); } }
//   StartRoutine(Blink());
//
// co_await on another Routine runs it as a nested step: it starts at once, the caller resumes when
// it ends, and stopping the caller stops it too. A routine stops when its owner is disabled or
// destroyed and never resumes after that. Prefer member functions or functions taking their
// arguments by value: a lambda coroutine must not capture what will be gone when it resumes.

#include <coroutine>
#include <exception>
#include <utility>

namespace delve::engine {

namespace detail {
class RoutineState;
}

class Routine {
public:
    struct promise_type {
        // The started routine this frame runs under (the same for every nested frame).
        detail::RoutineState* state = nullptr;
        // The routine that co_awaits this one, resumed when this one ends.
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> h) const noexcept {
                if (auto c = h.promise().continuation) return c;
                return std::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Runs a routine as a nested step of the routine that awaits it; owns the nested frame.
    class NestedAwaiter {
    public:
        explicit NestedAwaiter(std::coroutine_handle<promise_type> child) : m_child(child) {}
        NestedAwaiter(NestedAwaiter&& other) noexcept : m_child(std::exchange(other.m_child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter() {
            if (m_child) m_child.destroy();
        }

        bool await_ready() const noexcept { return !m_child; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
            m_child.promise().state = parent.promise().state;
            m_child.promise().continuation = parent;
            return m_child;
        }
        // An error that ended the nested routine goes on in the caller.
        void await_resume() const {
            if (m_child && m_child.promise().error) std::rethrow_exception(m_child.promise().error);
        }

    private:
        std::coroutine_handle<promise_type> m_child;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for a default-made or moved-from Routine.
    [[nodiscard]] bool valid() const { return static_cast<bool>(m_handle); }

    NestedAwaiter operator co_await() && noexcept {
        return NestedAwaiter(std::exchange(m_handle, {}));
    }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }
    void Reset() {
        if (m_handle) std::exchange(m_handle, {}).destroy();
    }

    std::coroutine_handle<promise_type> m_handle;
};

}  // namespace delve::engine
