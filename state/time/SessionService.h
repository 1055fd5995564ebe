#pragma once
// Play sessions and the lifetime play time in the player record. A new session begins when the
// app starts or comes back to the foreground at least ten minutes after the last save (the game
// saves on every pause, so that is the moment the player left), and at the first start of a new
// player; a shorter absence continues the session. The session that ended is counted as lasting
// from its start to the last save, so time away is never play time, and the sums never shrink
// when the device's clock moves back.
//
// Every time is ServerTimeService::NowTicks(). Main thread only; the checks run one frame after
// StartUp and one frame after each resume, on the main frame loop.

#include <cstdint>

#include "platform/app/Application.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace delve {

class SessionService {
public:
    static constexpr int SecsBetweenSessions = 600;
    static constexpr std::int64_t kTicksPerMinute = 600'000'000;
    static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

    // The process's service.
    static SessionService& Instance();

    SessionService() = default;
    SessionService(const SessionService&) = delete;
    SessionService& operator=(const SessionService&) = delete;

    // Builds the streams and starts checking for new sessions; later calls do nothing.
    void StartUp();
    [[nodiscard]] bool Inited() const { return m_inited; }

    // Now minus the start of the current session.
    [[nodiscard]] std::int64_t TicksInCurrentSession() const;
    // The earlier sessions' play time plus the current session's.
    [[nodiscard]] std::int64_t TicksPlayedInLifetime() const;
    // 0 when nothing was saved yet; otherwise now minus the last save (negative when the clock
    // moved back).
    [[nodiscard]] std::int64_t TicksSinceLastSave() const;

    // True at each change of the record's session number after subscription.
    [[nodiscard]] rx::Observable<bool> newSession() const;
    // At each change of the session number after subscription: whether it is now 0.
    [[nodiscard]] rx::Observable<bool> newUser() const;
    // True one frame after subscription and one frame after each return to the foreground.
    [[nodiscard]] rx::Observable<bool> appComesForeground() const;

    // Stops the checks and the resume watch. For tests.
    void ResetForTests();

private:
    void CheckForNewSession();
    void BeginSession();

    rx::Subject<bool> m_resumes;
    rx::Disposable m_check;
    app::Application::ListenerId m_pauseListener = 0;
    bool m_inited = false;
};

}  // namespace delve
