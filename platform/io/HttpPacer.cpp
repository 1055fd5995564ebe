/*
 * Spaces the starts of a request series: NextDelay reserves a start time, and Send hands the
 * remaining wait to Http::Send as the request's startDelay.
 */
#include "platform/io/HttpPacer.h"

#include <algorithm>
#include <utility>

namespace delve::io {

HttpPacer::HttpPacer(std::chrono::milliseconds interval, Clock clock)
    : m_gap(std::clamp(interval, std::chrono::milliseconds(0), kRealTimeCap)),
      m_clock(std::move(clock)) {}

std::chrono::steady_clock::time_point HttpPacer::Now() const {
    return m_clock ? m_clock() : std::chrono::steady_clock::now();
}

std::chrono::milliseconds HttpPacer::NextDelay() {
    const auto now = Now();
    if (m_lastStart && *m_lastStart >= now) {
        // The previous request has not started yet: this one replaces it at its start.
        return std::chrono::ceil<std::chrono::milliseconds>(*m_lastStart - now);
    }
    // With a gap of 5000 ms and the previous start 2000 ms ago, this start lies 3000 ms ahead.
    const auto start = m_lastStart ? std::max(now, *m_lastStart + m_gap) : now;
    m_lastStart = start;
    // Rounded up, because a truncated delay would start the request inside the gap.
    return std::chrono::ceil<std::chrono::milliseconds>(start - now);
}

Http::Pending HttpPacer::Send(Http& http, HttpRequest request, Http::Callback onDone) {
    request.startDelay = NextDelay();
    return http.Send(std::move(request), std::move(onDone));
}

}  // namespace delve::io
