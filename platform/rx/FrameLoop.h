#pragma once
// The main thread's frame clock. The engine advances it once per frame with the frame's game time
// (scaled), real time (unscaled) and frame count; the time-based stream operators (Delay, Timer,
// Interval, Throttle, DelayFrame) and ObserveOnMainThread run their callbacks from Advance.
//
// One Advance runs, in this order:
//   1. the callbacks posted (from any thread) before this Advance began, in posting order;
//   2. the frame callbacks that became due with this Advance, in scheduling order;
//   3. the game-time callbacks due at the new game time, in due-time then scheduling order;
//   4. the real-time callbacks due at the new real time, likewise.
// A callback scheduled while Advance runs waits for a later Advance, unless it is a timed
// callback that is already due: that one still runs in this Advance, in its place by due time.
// Frame callbacks and posts made during an Advance always wait for the next one.
// Everything but Post is for the main thread only. A callback that throws is logged; the others
// still run. A callback's handle reads as disposed from the moment the callback starts: nothing
// is left to cancel, so the bags that hold such handles can drop them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/rx/Disposable.h"

namespace delve::rx {

class FrameLoop {
public:
    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop of the main thread, which the engine advances.
    static FrameLoop& Main();

    // Game time (scaled) and real time (unscaled) in seconds, and the frame count, as given by
    // the latest Advance (0 before the first).
    [[nodiscard]] double Time() const;
    [[nodiscard]] double UnscaledTime() const;
    [[nodiscard]] std::int64_t FrameCount() const;

    // Runs `fn` at the first Advance whose game time is at least `gameTime`. A time that is not a
    // number never comes. Dispose the handle to cancel.
    Disposable ScheduleAt(double gameTime, std::function<void()> fn);
    // The same on real time.
    Disposable ScheduleAtUnscaled(double time, std::function<void()> fn);
    // Runs `fn` at the next Advance.
    Disposable NextFrame(std::function<void()> fn);
    // Runs `fn` at the `frames`-th Advance from now (1 = the next one; less than 1 counts as 1).
    Disposable AfterFrames(std::int64_t frames, std::function<void()> fn);

    // Queues `fn` for the next Advance. Safe to call from any thread.
    void Post(std::function<void()> fn);

    // Moves the clock to the given times and runs what is due (see above). A call made from
    // inside Advance is ignored with a warning.
    void Advance(double time, double unscaledTime, std::int64_t frameCount);

    // Callbacks waiting (timed, frame and posted).
    [[nodiscard]] std::size_t PendingCount() const;

    // Forgets every waiting callback and sets the clock back to 0. For tests.
    void Reset();

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

}  // namespace delve::rx
