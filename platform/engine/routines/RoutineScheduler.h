#pragma once
// Runs the routines of every Behaviour: starts them (first step at once), resumes them once per
// frame in the order they were started when their wait is met, and stops them with their owner.
// A routine is never destroyed while it runs: a stop requested from inside it (or from code it
// calls) takes effect when it next suspends. Internal to the engine; use Behaviour::StartRoutine.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/routines/RoutineState.h"

namespace delve::engine {

class Behaviour;
class Engine;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    // Stops the routine when owner started it.
    void Stop(Behaviour& owner, const RoutineHandle& handle);
    void StopAll(Behaviour& owner);
    void StopEverything();

    // The routine pass of a frame.
    void RunPass();
    [[nodiscard]] std::size_t runningCount() const;

    // Called by the wait instructions.
    void Suspend(detail::RoutineState& state, std::coroutine_handle<> at,
                 detail::WaitCondition condition);

private:
    void Resume(detail::RoutineState& state);
    void Stop(detail::RoutineState& state);
    void End(detail::RoutineState& state);
    bool IsReady(const detail::RoutineState& state) const;
    void Compact();

    Engine& m_engine;
    std::vector<std::shared_ptr<detail::RoutineState>> m_states;
    std::uint64_t m_nextId = 0;
    int m_passDepth = 0;
    std::size_t m_ended = 0;
};

}  // namespace delve::engine
