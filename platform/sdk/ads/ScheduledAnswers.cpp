/*
 * Schedules answers on a frame loop, by game time or unscaled time, and keeps their handles so
 * that Cancel can drop those still waiting.
 */
#include "platform/sdk/ads/ScheduledAnswers.h"

#include <utility>

namespace delve::sdk {

void ScheduledAnswers::After(double seconds, std::function<void()> answer) {
    // A negative delay counts as zero, so the answer is never scheduled in the past.
    Keep(m_loop.ScheduleAt(m_loop.Time() + (seconds > 0.0 ? seconds : 0.0), std::move(answer)));
}

void ScheduledAnswers::AfterReal(double seconds, std::function<void()> answer) {
    Keep(m_loop.ScheduleAtUnscaled(m_loop.UnscaledTime() + (seconds > 0.0 ? seconds : 0.0),
                                   std::move(answer)));
}

void ScheduledAnswers::Cancel() {
    // Taken out first, so the member list is already empty while the handles are disposed.
    std::vector<rx::Disposable> pending = std::move(m_pending);
    m_pending.clear();
    for (const rx::Disposable& d : pending) d.Dispose();
}

void ScheduledAnswers::Keep(rx::Disposable handle) {
    // Answers that ran leave their handles disposed: only what waits is kept.
    std::erase_if(m_pending, [](const rx::Disposable& d) { return d.IsDisposed(); });
    m_pending.push_back(std::move(handle));
}

}  // namespace delve::sdk
