#pragma once
// Paces one series of requests in real time. A service that retries on a game-time interval
// (every 30 s of game time, say) would, in a run that simulates time far faster than real time,
// send a request every few real milliseconds; sending through a pacer makes each request also
// wait until at least the interval has passed in real time since the previous one, with that
// real-time wait capped at kRealTimeCap so a long interval never keeps a player waiting long.
//
// The series is one where each new request replaces the previous (the caller cancels the old
// one): a request asked for while the previous one is still waiting for its start takes that
// same start, so replacing a waiting request never pushes the series further out.

#include <chrono>
#include <functional>
#include <optional>

#include "platform/io/Http.h"

namespace delve::io {

class HttpPacer {
public:
    // A monotonic clock (real time in the game, anything in a test).
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The longest real-time gap between two requests of a series: a request takes at most
    // about as long as this (the requests' usual time-out), so at most one is on its way.
    static constexpr std::chrono::milliseconds kRealTimeCap{5000};

    // interval: the series' interval in game time. An empty clock is the machine's steady clock.
    explicit HttpPacer(std::chrono::milliseconds interval, Clock clock = {});

    // The real-time gap kept between two starts: the interval, at most kRealTimeCap.
    [[nodiscard]] std::chrono::milliseconds Gap() const { return m_gap; }
    // Reserves the start of the next request and returns how long from now it is; zero for the
    // first request and whenever the gap has passed already.
    std::chrono::milliseconds NextDelay();
    // Sends `request` through `http`, starting it after NextDelay().
    Http::Pending Send(Http& http, HttpRequest request, Http::Callback onDone);
    // Forgets the previous start: the next request goes at once.
    void Reset() { m_lastStart.reset(); }

private:
    std::chrono::steady_clock::time_point Now() const;

    std::chrono::milliseconds m_gap;
    Clock m_clock;
    std::optional<std::chrono::steady_clock::time_point> m_lastStart;
};

}  // namespace delve::io
