#pragma once
// What a stand-in ad object has still to answer, scheduled on the main thread's frame loop: each
// answer runs at its time unless the object cancelled it first, or is gone (destroying the list
// cancels what waits). Main thread only.

#include <functional>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/FrameLoop.h"

namespace delve::sdk {

class ScheduledAnswers {
public:
    explicit ScheduledAnswers(rx::FrameLoop& loop) : m_loop(loop) {}
    ~ScheduledAnswers() { Cancel(); }
    ScheduledAnswers(const ScheduledAnswers&) = delete;
    ScheduledAnswers& operator=(const ScheduledAnswers&) = delete;

    [[nodiscard]] rx::FrameLoop& Loop() const { return m_loop; }
    // Runs `answer` once `seconds` of game time have passed (at the next frame for 0).
    void After(double seconds, std::function<void()> answer);
    // The same in real (unscaled) time, which runs on while the game's time is stopped.
    void AfterReal(double seconds, std::function<void()> answer);
    void Cancel();

private:
    void Keep(rx::Disposable handle);

    rx::FrameLoop& m_loop;
    std::vector<rx::Disposable> m_pending;
};

}  // namespace delve::sdk
