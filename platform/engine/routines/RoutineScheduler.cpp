/*
 * Drives each routine through a shared state record. Start takes the coroutine frame out of the
 * Routine, lists the state here and with its owner, and runs the first step; a wait inside it
 * calls Suspend, which stores the condition and the frame to resume. RunPass then tests that
 * condition in later frames and hands met ones to Resume, which calls End when the outermost frame
 * is done or a stop is pending. Ended states stay listed until Compact removes them, which waits
 * until m_passDepth is back to 0 so that no loop over m_states loses an entry.
 */
#include "platform/engine/routines/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

// Waits in seconds resume within this much of their target time.
constexpr double kTimeTolerance = 1e-6;

// Rethrowing is the way to get at the type inside an exception_ptr; the second handler takes
// exceptions that have no what().
void LogRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        io::Log::Error(std::string("A routine ended with an error: ") + e.what());
    } catch (...) {
        io::Log::Error("A routine ended with an error");
    }
}

}  // namespace

RoutineScheduler::RoutineScheduler(Engine& engine) : m_engine(engine) {}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    // On either early return the parameter still owns the frame, so its destructor frees it
    // without a step having run, and the caller gets an empty handle.
    if (!routine.valid()) return {};
    if (!owner.attached() || owner.m_destroying || !owner.m_enabled ||
        !owner.gameObject().activeInHierarchy()) {
        io::Log::Warning("A routine was not started: its behaviour on \"" +
                         (owner.attached() ? owner.gameObject().name() : std::string()) +
                         "\" is disabled, inactive or being destroyed");
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->id = ++m_nextId;
    state->scheduler = this;
    state->owner = &owner;
    state->top = routine.Release();
    // Must be set before the first resume: a wait finds its scheduler through the promise.
    state->top.promise().state = state.get();
    state->resumePoint = state->top;
    state->waitFrame = m_engine.frameTime().frameCount;
    owner.m_routines.push_back(state.get());
    m_states.push_back(state);
    RoutineHandle handle{std::weak_ptr<detail::RoutineState>(state)};
    ++m_passDepth;  // no compaction while the first step runs
    Resume(*state);
    --m_passDepth;
    return handle;
}

void RoutineScheduler::Stop(Behaviour& owner, const RoutineHandle& handle) {
    const auto state = handle.m_state.lock();
    // An ended or stopped state has a null owner, so it is turned away here too.
    if (!state || state->owner != &owner) return;
    Stop(*state);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // A copy, because Stop erases each state from the owner's list during the loop.
    const std::vector<detail::RoutineState*> states = owner.m_routines;
    for (detail::RoutineState* s : states) Stop(*s);
    owner.m_routines.clear();
}

void RoutineScheduler::StopEverything() {
    const auto states = m_states;
    for (const auto& s : states) Stop(*s);
    // Inside a pass or a first step the entries are still in use, so they are left for Compact.
    if (m_passDepth == 0) m_states.clear();
}

void RoutineScheduler::Stop(detail::RoutineState& state) {
    if (state.ended) return;
    if (state.running) {
        // Destroyed once it suspends; a frame that is executing must not be freed under it.
        state.stopRequested = true;
        // Detached now rather than at the next suspension, as the owner may be gone by then.
        if (state.owner != nullptr) {
            auto& list = state.owner->m_routines;
            list.erase(std::remove(list.begin(), list.end(), &state), list.end());
            state.owner = nullptr;
        }
        return;
    }
    End(state);
}

void RoutineScheduler::End(detail::RoutineState& state) {
    if (state.ended) return;
    // Set before anything is destroyed, so a destructor in the frame that stops this routine again
    // returns at once.
    state.ended = true;
    ++m_ended;
    if (state.owner != nullptr) {
        auto& list = state.owner->m_routines;
        list.erase(std::remove(list.begin(), list.end(), &state), list.end());
        state.owner = nullptr;
    }
    state.resumePoint = {};
    state.wait = {};
    // Destroying the outermost frame also destroys the NestedAwaiter it holds, and through it the
    // nested frames, innermost last to be reached.
    if (auto top = std::exchange(state.top, {})) top.destroy();
}

// The state stays alive meanwhile: states leave m_states only when a pass has ended (Compact), and
// Start holds its own reference.
void RoutineScheduler::Resume(detail::RoutineState& state) {
    state.running = true;
    state.resumePoint.resume();
    state.running = false;
    // One resume can finish a nested routine and carry on in its caller, so only the outermost
    // frame tells whether the routine is over. Nested errors are rethrown in the caller, which
    // leaves just the top promise to check.
    if (state.top && state.top.done()) {
        if (state.top.promise().error) LogRoutineError(state.top.promise().error);
        End(state);
    } else if (state.stopRequested) {
        End(state);
    }
}

void RoutineScheduler::Suspend(detail::RoutineState& state, std::coroutine_handle<> at,
                               detail::WaitCondition condition) {
    const FrameTime& time = m_engine.frameTime();
    // The innermost frame that waits, while state.top stays the outermost one.
    state.resumePoint = at;
    state.waitFrame = time.frameCount;
    state.wait = std::move(condition);
    if (state.wait.kind == detail::WaitCondition::Kind::Seconds) {
        state.waitUntil = time.time + state.wait.seconds;
    } else if (state.wait.kind == detail::WaitCondition::Kind::RealSeconds) {
        state.waitUntil = m_engine.realtimeSinceStartup() + state.wait.seconds;
    }
}

bool RoutineScheduler::IsReady(const detail::RoutineState& state) const {
    using Kind = detail::WaitCondition::Kind;
    const FrameTime& time = m_engine.frameTime();
    const detail::WaitCondition& wait = state.wait;
    switch (wait.kind) {
        case Kind::Frames:
            // Suspended in frame 10 with frames = 3, it is ready from frame 13.
            return time.frameCount >= state.waitFrame + wait.frames;
        case Kind::Seconds:
            // With a target of 11.5, a frame at 11.4999995 already counts.
            return time.time >= state.waitUntil - kTimeTolerance;
        case Kind::RealSeconds:
            return m_engine.realtimeSinceStartup() >= state.waitUntil - kTimeTolerance;
        case Kind::Until:
            // An empty predicate counts as met, since calling an empty std::function throws.
            return !wait.predicate || wait.predicate();
        case Kind::While:
            return !wait.predicate || !wait.predicate();
        case Kind::Routine:
            return !wait.routine.IsRunning();
        case Kind::Operation:
            return !wait.operation.IsValid() || wait.operation.isDone();
    }
    return true;
}

void RoutineScheduler::RunPass() {
    ++m_passDepth;
    const std::int64_t frame = m_engine.frameTime().frameCount;
    // Fixed up front, so routines started during this pass are not visited. Such a start may also
    // reallocate m_states, hence the index and the pointer to the state itself.
    const std::size_t n = m_states.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::RoutineState* state = m_states[i].get();
        if (state->ended || state->running || state->waitFrame >= frame) continue;
        bool ready = false;
        // The predicate runs here outside the coroutine, so the routine's own handlers cannot
        // catch what it throws; the error is logged and the routine ended.
        try {
            ready = IsReady(*state);
        } catch (...) {
            LogRoutineError(std::current_exception());
            End(*state);
            continue;
        }
        if (ready && !state->ended) Resume(*state);
    }
    --m_passDepth;
    if (m_passDepth == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (m_ended == 0) return;
    std::erase_if(m_states, [](const auto& s) { return s->ended; });
    m_ended = 0;
}

// Ended states can linger until Compact, so the size of m_states would count too many.
std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_states.begin(), m_states.end(),
                      [](const auto& s) { return !s->ended && !s->stopRequested; }));
}

}  // namespace delve::engine
