#pragma once
// The outcome of one HTTP request: the status (0 when no answer came), the answer text (kept on
// error statuses too, where servers explain the fault), and an error text that is empty exactly
// when the request succeeded. Error texts never hold the request's query or header values.

#include <string>

namespace delve::io {

enum class HttpOutcome {
    Success,       // an answer with a status of 200 to 299
    ErrorStatus,   // an answer with another status
    TimedOut,      // no whole answer within the time-out
    NetworkError,  // refused, unreachable, unresolvable, broken, certificate rejected...
    TooLarge,      // the answer passed the request's size limit
    Invalid,       // refused before sending: no time-out, bad address or header
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    long status = 0;
    std::string text;
    std::string error;

    [[nodiscard]] bool Ok() const { return outcome == HttpOutcome::Success; }
};

}  // namespace delve::io
