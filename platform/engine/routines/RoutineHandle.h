#pragma once
// The handle StartRoutine returns: stops that routine (Behaviour::StopRoutine), tells whether it is
// still running, and can be co_awaited from another routine to wait until it ends.

#include <memory>

namespace delve::engine {

namespace detail {
class RoutineState;
}

class RoutineHandle {
public:
    RoutineHandle() = default;

    // Started, not yet ended and not stopped.
    [[nodiscard]] bool IsRunning() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : m_state(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> m_state;
};

}  // namespace delve::engine
