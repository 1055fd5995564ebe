#pragma once
// The HTTP client (libcurl). Send runs requests off the main thread, several at a time, and hands
// each completion to the main thread through a MainThreadQueue: the callback runs at a later
// Drain, never on a worker. SendSync is the blocking form for tools.
//
// Nothing waits on the network: a request never holds up another's start, and destroying the
// client abandons every request still waiting or under way, a host lookup included, at once.
//
// Never log a request's address whole: its query and its header values may carry tokens. Use
// RedactUrl for anything that is logged or shown.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/io/HttpRequest.h"
#include "platform/io/HttpResponse.h"
#include "platform/io/MainThreadQueue.h"

namespace delve::io {

namespace detail {
struct HttpShared;
struct HttpPendingState;
}  // namespace detail

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // A request on its way. Cancel (main thread) stops it: its callback will not run.
    class Pending {
    public:
        Pending() = default;
        void Cancel();
        // True once the callback has run (or would have, for a request without one).
        [[nodiscard]] bool Done() const;
        [[nodiscard]] bool Cancelled() const;

    private:
        friend class Http;
        explicit Pending(std::shared_ptr<detail::HttpPendingState> state)
            : m_state(std::move(state)) {}
        std::shared_ptr<detail::HttpPendingState> m_state;
    };

    explicit Http(MainThreadQueue& queue = MainThreadQueue::Instance());
    // Stops every request still on its way; callbacks not yet run are dropped.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    Pending Send(HttpRequest request, Callback onDone);
    static HttpResponse SendSync(const HttpRequest& request);

    // Process-wide: false makes every later request fail at once, without touching the network
    // ("HTTP: this run makes no network requests"). Simulated runs turn it off.
    static void SetRealRequestsAllowed(bool allowed);
    [[nodiscard]] static bool RealRequestsAllowedNow();

    // A text as one value of a query: every byte but letters, digits and "-._~" percent-encoded.
    static std::string EscapeQueryValue(std::string_view value);
    // scheme://host[:port]/path of an address: no user, query or fragment.
    static std::string RedactUrl(std::string_view url);

private:
    MainThreadQueue& m_queue;
    std::shared_ptr<detail::HttpShared> m_shared;
    std::thread m_worker;
};

}  // namespace delve::io
